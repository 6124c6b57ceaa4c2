#pragma once

#include "core/class_table.h"
#include "platform/relationships.h"

#include <map>

// How the platform reaches the relations of its own tables.
ZUVO_INTERFACE(ITableRelations, "94EFCFBE-4582-4CD2-8B7F-50AFC2A637BB");
struct ITableRelations : IUnknown
{
    // Held without a reference, as they hold the table.
    virtual std::vector<IRelationshipClass*>& Relationships() noexcept = 0;

    // Null for a row that is no group.
    virtual const BaseArray<IRow*>* GroupMembers(long objectId) const noexcept = 0;
};

namespace zuvo::platform
{

// An entry for an object that answers `ITable` and `IDataset`.
class TableRelations : public IObjectClass, public IRowGroupAdmin, public ITableRelations
{
public:
    using Interfaces = InterfaceList<IObjectClass, IRowGroupAdmin, ITableRelations>;

    STDMETHODIMP get_DisplayName(BSTR* name) noexcept override;
    STDMETHODIMP get_RelationshipClasses(RelationshipRole role, IObjectSet** classes) noexcept override;
    STDMETHODIMP AddGroupMember(long objectId, IRow* member) noexcept override;

    std::vector<IRelationshipClass*>& Relationships() noexcept override { return m_relationships; }
    const BaseArray<IRow*>* GroupMembers(long objectId) const noexcept override;

private:
    std::vector<IRelationshipClass*> m_relationships;
    std::map<long, BaseArray<IRow*>> m_groups;
};

// An entry for a map.
class MapRelationships : public IMapRelationships
{
public:
    using Interfaces = InterfaceList<IMapRelationships>;

    STDMETHODIMP get_RelationshipClasses(IObjectClass* table, RelationshipRole role,
                                         IObjectSet** classes) noexcept override;
    STDMETHODIMP AddRelationshipClass(IRelationshipClass* relationship) noexcept override;

private:
    BaseArray<IRelationshipClass*> m_relationships;
};

} // namespace zuvo::platform
