/*
 * Stores rows in memory and answers for their fields, values and shapes. Identifiers are computed
 * from positions, shapes have a list of their own, and other values lie in one column for each
 * field. Row objects and cursors hold only positions and come back here for the data. Setting a
 * shape drops the spatial index, and the next search by area or request for the extent builds it
 * again.
 */
#include "data/table.h"

#include "data/field_settings.h"
#include "data/row.h"
#include "data/row_display_text.h"
#include "data/search.h"

namespace zuvo::platform
{
namespace
{

constexpr wchar_t ObjectIdFieldName[] = L"OBJECTID";
constexpr wchar_t ShapeFieldName[] = L"Shape";

// With no layer to present it, a table keeps its own settings.
class PlainTable final : public ComObject<Table, FieldSettings, RowDisplayText>
{
public:
    PlainTable() : ComObject(false) {}
};

class FeatureTable final : public Table
{
public:
    FeatureTable() : Table(true) {}
};

const PlatformClass tableClass(CLSID_Table, CreateInstanceOf<PlainTable>);
const PlatformClass featureTableClass(CLSID_FeatureTable, CreateInstanceOf<FeatureTable>);

} // namespace

Table::Table(bool hasShapes) : m_hasShapes(hasShapes)
{
    // The order matters: `ObjectIdField` and `ShapeField` fix these two at indexes 0 and 1.
    m_fields->Add(ObjectIdFieldName, FieldType::ObjectId);
    if (hasShapes)
        m_fields->Add(ShapeFieldName, FieldType::Geometry);
}

HRESULT Table::QueryOwnInterface(REFIID iid, void** result) noexcept
{
    // The class declares `IFeatureTable` for both kinds of table, so it is refused here for one
    // without shapes. The join tells the two kinds apart by this answer.
    return !m_hasShapes && iid == IidOf<IFeatureTable>() ? E_NOINTERFACE : ComObject::QueryOwnInterface(iid, result);
}

STDMETHODIMP Table::get_Fields(IFields** fields) noexcept
{
    return AnswerWith(fields, m_fields);
}

STDMETHODIMP Table::get_ObjectIdField(BSTR* name) noexcept
{
    return AnswerWith(name, ObjectIdFieldName);
}

STDMETHODIMP Table::get_RowCount(long* count) noexcept
{
    return AnswerWith(count, m_rowCount);
}

STDMETHODIMP Table::GetRow(long objectId, IRow** row) noexcept
{
    return Answer(row, [&] {
        // With three rows the identifiers 1 to 3 are accepted; 0 and 4 are not.
        ThrowUnless(objectId >= ObjectIdAt(0) && objectId < ObjectIdAt(m_rowCount), E_INVALIDARG);
        return MakeRow(*this, objectId - ObjectIdAt(0));
    });
}

STDMETHODIMP Table::Search(IQueryFilter* filter, IRowCursor** cursor) noexcept
{
    return Answer(cursor, [&] { return SearchTable(*this, filter); });
}

STDMETHODIMP Table::get_ShapeField(BSTR* name) noexcept
{
    return AnswerWith(name, ShapeFieldName);
}

STDMETHODIMP Table::get_ShapeType(GeometryType* type) noexcept
{
    return AnswerWith(type, m_shapeType);
}

STDMETHODIMP Table::get_SpatialReference(ISpatialReference** system) noexcept
{
    return AnswerWith(system, m_system);
}

STDMETHODIMP Table::get_Extent(IEnvelope** extent) noexcept
{
    return Answer(extent, [&] {
        auto envelope = Create<IEnvelope>(CLSID_Envelope);
        Check(envelope->putref_SpatialReference(m_system));
        // With no shape in the index the envelope is still returned, with its system but without
        // bounds set.
        if (const auto bounds = Index().Extent())
            Check(envelope->put_Bounds(*bounds));
        return envelope;
    });
}

STDMETHODIMP Table::get_Name(BSTR* name) noexcept
{
    return AnswerWith(name, m_name);
}

STDMETHODIMP Table::put_Name(const wchar_t* name) noexcept
{
    return Store(m_name, TextOf(name));
}

STDMETHODIMP Table::DefineShapes(GeometryType type, ISpatialReference* system) noexcept
{
    // The system is fixed once there are rows, because `SetShape` converts a shape when it is
    // stored and nothing converts it again later.
    if (!m_hasShapes || m_rowCount > 0)
        return E_UNEXPECTED;
    m_shapeType = type;
    m_system = system;
    return S_OK;
}

STDMETHODIMP Table::AddField(const wchar_t* name, FieldType type, long* index) noexcept
{
    return Answer(index, [&] {
        // The constructor has already added the one identifier field, and `ValueAt` computes its
        // values.
        ThrowUnless(type != FieldType::ObjectId, E_INVALIDARG);
        // No column is made yet, so rows that exist already read null in the new field.
        return m_fields->Add(TextOf(name), type);
    });
}

STDMETHODIMP Table::AddRow(IRow** row) noexcept
{
    return Answer(row, [&] {
        auto added = MakeRow(*this, m_rowCount);
        // Each row needs a slot here, even without a shape, since shapes are found by position.
        // The index leaves out null shapes, so a new empty slot does not make it stale.
        if (m_hasShapes)
            m_shapes.emplace_back();
        // Counted last, so that a failure before this adds no row.
        ++m_rowCount;
        return added;
    });
}

Variant Table::ValueAt(long position, long field) const
{
    if (m_fields->TypeOf(field) == FieldType::ObjectId)
        return Variant(ObjectIdAt(position));
    if (IsShapeField(field))
        return ShapeAt(position) ? Variant(ShapeAt(position)) : Variant::Null();
    // Columns grow only when a value is set. If only row 0 has a value in a field, its column has
    // length 1 and position 3 reads null.
    const bool set = field < std::ssize(m_columns) && position < std::ssize(m_columns[field]);
    return set ? m_columns[field][position] : Variant::Null();
}

void Table::SetValue(long position, long field, const VARIANT& value)
{
    // Identifiers follow from positions and cannot be written.
    ThrowUnless(field != ObjectIdField, E_ACCESSDENIED);
    // The value is fitted to the field's type before anything is stored, so an error there leaves
    // the row as it was.
    Variant stored = ValueForField(value, m_fields->TypeOf(field));
    if (IsShapeField(field))
    {
        const auto object = ObjectIn(stored);
        // A value without an object clears the shape; an object that is not a geometry is refused.
        ThrowUnless(!object || Is<IGeometry>(object), DISP_E_TYPEMISMATCH);
        return SetShape(position, As<IGeometry>(object));
    }
    if (field >= std::ssize(m_columns))
        m_columns.resize(field + 1);
    auto& column = m_columns[field];
    // Fills the gap with nulls: setting position 3 in a column of length 1 appends three, and the
    // last of them is then overwritten.
    while (position >= std::ssize(column))
        column.push_back(Variant::Null());
    column[position] = std::move(stored);
}

void Table::SetShape(long position, IGeometry* shape)
{
    // The index compares bare coordinates, so every stored shape is in the table's system.
    const bool foreign = shape && m_system && Get(shape, &IGeometry::get_SpatialReference) != m_system;
    // A null shape, or any shape in a table without a system, is stored as given.
    At(m_shapes, position) = foreign ? ProjectedCopy(shape, m_system) : ComPtr<IGeometry>(shape);
    m_index.reset();
}

const SpatialIndex& Table::Index()
{
    // The reference returned holds only until the next `SetShape`, so callers use it at once and
    // do not keep it.
    if (!m_index)
        m_index.emplace(m_shapes);
    return *m_index;
}

} // namespace zuvo::platform
