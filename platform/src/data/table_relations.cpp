/*
 * Answers which relationship classes touch a table and which rows belong to a group row. A table
 * and a map each keep their own list of relationship classes, and both search it through one
 * helper. Members are kept in the table under the group's object id; the lister starts from a
 * group row, goes to its table and reads them there, so the table must answer `ITableRelations`.
 */
#include "data/table_relations.h"

namespace zuvo::platform
{
namespace
{

template <class Classes>
ComPtr<IObjectSet> ClassesAround(const Classes& classes, IUnknown* table, RelationshipRole role)
{
    ComPtr<IObjectSet> found;
    for (IRelationshipClass* relationship : classes)
    {
        if (!SameObject(Get(relationship, &IRelationshipClass::get_Table, role), table))
            continue;
        // Created at the first match, so a table without relationship classes in this role gives
        // null, not an empty set.
        if (!found)
            found = Create<IObjectSet>(CLSID_ObjectSet);
        Check(found->Add(relationship));
    }
    return found;
}

class RowGroupLister final : public ComObject<IRowGroupLister>
{
public:
    STDMETHODIMP ListRows(IRowGroup* group, IObjectSet** rows) noexcept override
    {
        return Answer(rows, [&] {
            const auto row = As<IRow>(group);
            const auto table = As<ITableRelations>(Get(row, &IRow::get_Table));
            const auto* members = table ? table->GroupMembers(Get(row, &IRow::get_ObjectId)) : nullptr;
            // A foreign table and a row that is no group both end here.
            ThrowUnless(members, E_INVALIDARG);
            auto listed = Create<IObjectSet>(CLSID_ObjectSet);
            for (const auto& member : *members)
                Check(listed->Add(member));
            return listed;
        });
    }
};

const PlatformClass listerClass(CLSID_RowGroupLister, CreateInstanceOf<RowGroupLister>);

} // namespace

STDMETHODIMP TableRelations::get_DisplayName(BSTR* name) noexcept
{
    // `IUnknown` is inherited through several interfaces; the cast picks one, as a bare `this`
    // would be ambiguous.
    return Answer(name, [&] { return Require(As<IDataset>(static_cast<IObjectClass*>(this)), &IDataset::get_Name); });
}

STDMETHODIMP TableRelations::get_RelationshipClasses(RelationshipRole role, IObjectSet** classes) noexcept
{
    return Answer(classes, [&] { return ClassesAround(m_relationships, static_cast<IObjectClass*>(this), role); });
}

STDMETHODIMP TableRelations::AddGroupMember(long objectId, IRow* member) noexcept
{
    return Guard([&] {
        const auto table = As<ITable>(static_cast<IObjectClass*>(this));
        // The group's row must already exist, and a member has to come from another table.
        ThrowUnless(member && Get(table, &ITable::GetRow, objectId) &&
                        !SameObject(Get(member, &IRow::get_Table), table),
                    E_INVALIDARG);
        // The first member makes the row a group. Repeated members are not filtered out.
        m_groups[objectId].emplace_back(member);
    });
}

const BaseArray<IRow*>* TableRelations::GroupMembers(long objectId) const noexcept
{
    const auto found = m_groups.find(objectId);
    // The pointer leads into the map. Adding other groups leaves it valid, but adding a member to
    // this group changes the array behind it.
    return found != m_groups.end() ? &found->second : nullptr;
}

STDMETHODIMP MapRelationships::get_RelationshipClasses(IObjectClass* table, RelationshipRole role,
                                                       IObjectSet** classes) noexcept
{
    return Answer(classes, [&] { return ClassesAround(m_relationships, table, role); });
}

STDMETHODIMP MapRelationships::AddRelationshipClass(IRelationshipClass* relationship) noexcept
{
    return relationship ? Guard([&] { m_relationships.emplace_back(relationship); }) : E_POINTER;
}

} // namespace zuvo::platform
