/*
 * Links two tables through a key field in each, finds the rows at one end that match a row at the
 * other, and can copy both tables into one joined table. The ends have to be defined first, since
 * lookups and the join read them. A lookup scans the whole table at the other end, and the join
 * does one lookup for each origin row. A defined end also enters the relationship in its table's
 * list, and the relationship takes itself out when it is finally released.
 */
#include "data/field_settings.h"
#include "data/row_display_text.h"
#include "data/table.h"

#include <array>

namespace zuvo::platform
{
namespace
{

// The result of a join: a table of copies that also remembers where they came from. Whether it has
// shapes is settled at construction by whether the source answers `IFeatureTable`. Its rows find
// their source row by their own identifier, so copies have to be added in the order of the source
// rows, one for each.
class JoinedTable final : public ComObject<Table, IJoinedTable, FieldSettings, RowDisplayText>
{
public:
    explicit JoinedTable(ITable* source) : ComObject(Is<IFeatureTable>(source)), m_source(source) {}

    STDMETHODIMP get_SourceTable(ITable** table) noexcept override { return AnswerWith(table, m_source); }

private:
    const ComPtr<ITable> m_source;
};

// A field's index in its own table, and in the copy.
using FieldPairs = std::vector<std::pair<long, long>>;

// Leaves out the identifier and the shape. A name that is taken gets its table's name in front.
FieldPairs CopyFields(ITable* from, Table& to)
{
    FieldPairs pairs;
    const auto fields = Require(from, &ITable::get_Fields);
    for (long i = 0, count = Require(fields, &IFields::get_Count); i < count; ++i)
    {
        const auto field = Require(fields, &IFields::get_Field, i);
        const FieldType type = Require(field, &IField::get_Type);
        // The copy numbers its own rows and has its own shape field, so these two are not added a
        // second time.
        if (type == FieldType::ObjectId || type == FieldType::Geometry)
            continue;
        std::wstring name = Require(field, &IField::get_Name);
        // With a NAME already in the copy, the NAME of a table called Owners becomes Owners.NAME.
        if (FieldIndexOf(&to, name.c_str()) != NoField)
            name.insert(0, Get(As<IDataset>(from), &IDataset::get_Name) + L'.');
        const long added = Require(&to, &Table::AddField, name.c_str(), type);
        Check(Require(Require(&to, &Table::get_Fields), &IFields::get_Field, added)
                  ->putref_Domain(Get(field, &IField::get_Domain)));
        // The indexes differ once fields are left out. Origin fields OBJECTID, Shape, A give the
        // pair 2,2; related fields OBJECTID, B then give 1,3.
        pairs.emplace_back(i, added);
    }
    return pairs;
}

void CopyValues(IRow* from, IRow* to, const FieldPairs& pairs)
{
    for (const auto& [source, target] : pairs)
        Check(to->put_Value(target, Require(from, &IRow::get_Value, source)));
}

class RelationshipClass final : public ComObject<IRelationshipClass, IInternalRelationship, IRelationshipAdmin>
{
public:
    STDMETHODIMP get_PathLabel(RelationshipRole from, BSTR* label) noexcept override
    {
        return Answer(label, [&] { return EndAt(from).pathLabel; });
    }

    STDMETHODIMP get_Table(RelationshipRole end, ITable** table) noexcept override
    {
        return Answer(table, [&] { return EndAt(end).table; });
    }

    STDMETHODIMP GetRelatedObjects(IRow* row, RelationshipRole from, IObjectSet** related) noexcept override
    {
        return Answer(related, [&] {
            // The key index belongs to the table at this end, so a row of another table would be
            // read at the wrong field.
            ThrowUnless(row && SameObject(Get(row, &IRow::get_Table), EndAt(from).table), E_INVALIDARG);
            auto found = Create<IObjectSet>(CLSID_ObjectSet);
            const End& other = EndAt(OtherEnd(from));
            // A row whose key has no text gets an empty set. Without this test it would match the
            // rows at the other end that lack a key too.
            if (const auto key = EndAt(from).KeyOf(row))
            {
                const auto rows = Require(other.table, &ITable::Search, nullptr);
                while (const auto candidate = Require(rows, &IRowCursor::Next))
                {
                    if (other.KeyOf(candidate) == key)
                        Check(found->Add(candidate));
                }
            }
            return found;
        });
    }

    STDMETHODIMP get_IsInternal(VARIANT_BOOL* isInternal) noexcept override
    {
        return AnswerWith(isInternal, m_internal);
    }
    STDMETHODIMP put_IsInternal(VARIANT_BOOL isInternal) noexcept override { return Store(m_internal, isInternal); }

    STDMETHODIMP DefineEnd(RelationshipRole end, ITable* table, const wchar_t* keyField,
                           const wchar_t* pathLabel) noexcept override
    {
        return Guard([&] {
            const long key = FieldIndexOf(table, keyField);
            ThrowUnless(key != NoField, E_INVALIDARG);
            // An end can be defined only once. Replacing its table would leave an entry in the old
            // table's list, because `FinalRelease` looks only at the tables held now.
            ThrowUnless(!EndAt(end).table, E_UNEXPECTED);
            EndAt(end) = {table, key, std::wstring(TextOf(pathLabel))};
            if (const auto relations = As<ITableRelations>(table))
                relations->Relationships().push_back(this);
        });
    }

    STDMETHODIMP Join(ITable** table) noexcept override
    {
        return Answer(table, [&] {
            const auto& [origin, destination] = m_ends;
            const auto joined = Make<JoinedTable>(origin.table);
            Check(joined->put_Name(Get(As<IDataset>(origin.table), &IDataset::get_Name).c_str()));
            if (const auto features = As<IFeatureTable>(origin.table))
            {
                // This has to come before the first `AddRow`, as `DefineShapes` refuses a table
                // that has rows.
                Check(joined->DefineShapes(Require(features, &IFeatureTable::get_ShapeType),
                                           Get(features, &IFeatureTable::get_SpatialReference)));
            }
            // The origin goes first, so on a clash its field keeps the plain name and the related
            // one gets the prefix.
            const FieldPairs ownFields = CopyFields(origin.table, *joined);
            const FieldPairs relatedFields = CopyFields(destination.table, *joined);

            const auto rows = Require(origin.table, &ITable::Search, nullptr);
            while (const auto row = Require(rows, &IRowCursor::Next))
            {
                const auto copy = Require(joined, &Table::AddRow);
                if (const auto feature = As<IFeature>(copy))
                    Check(feature->putref_Shape(Get(As<IFeature>(row), &IFeature::get_Shape)));
                CopyValues(row, copy, ownFields);
                const auto related =
                    Require(this, &RelationshipClass::GetRelatedObjects, row, RelationshipRole::Origin);
                // Only the first match is copied, so three related rows still give one joined row.
                // With no match the row is kept and its related fields read as null. One copy for
                // each origin row is also what `get_SourceRow` relies on.
                if (const auto first = As<IRow>(Require(related, &IObjectSet::Next)))
                    CopyValues(first, copy, relatedFields);
            }
            return As<ITable>(joined);
        });
    }

private:
    // One side of the relationship. A null table means that the side is not defined yet, which is
    // what `DefineEnd` tests.
    struct End
    {
        ComPtr<ITable> table;
        long keyField = NoField;
        std::wstring pathLabel;

        // As a text, so that the two fields need not have the same type.
        std::optional<std::wstring> KeyOf(IRow* row) const { return ToText(Require(row, &IRow::get_Value, keyField)); }
    };

    void FinalRelease() noexcept override
    {
        // The tables can outlive the relationship, so their lists must not keep an entry for it.
        // When both ends are the same table, the first pass removes both entries and the second
        // finds none.
        for (const End& end : m_ends)
        {
            if (const auto relations = As<ITableRelations>(end.table))
                std::erase(relations->Relationships(), this);
        }
    }

    End& EndAt(RelationshipRole role)
    {
        // Counts roles from the origin, which gives slot 0 whatever number the enumeration starts
        // with.
        return At(m_ends, static_cast<long>(role) - static_cast<long>(RelationshipRole::Origin));
    }

    std::array<End, 2> m_ends;
    bool m_internal = false;
};

const PlatformClass relationshipClass(CLSID_RelationshipClass, CreateInstanceOf<RelationshipClass>);

} // namespace
} // namespace zuvo::platform
