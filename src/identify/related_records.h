#pragma once

#include "identify/result_nodes.h"
#include "platform/relationships.h"

namespace zuvo
{

// The relationship classes in which a table takes part, without those that are not for the user.
struct RelationshipLists
{
    BaseArray<IRelationshipClass*> asOrigin;
    BaseArray<IRelationshipClass*> asDestination;
};

struct CachedRelationships
{
    ComPtr<IObjectClass> objectClass;
    RelationshipLists lists;
};

using RelationshipCache = std::vector<CachedRelationships>;

// Makes the nodes of what belongs to a feature or row. They are in no tree yet, and in the order of reading.
class RelatedRecords
{
public:
    // With `throughMap`, rows are listed under the map's layers and tables that show them. The cache may be null.
    RelatedRecords(IBasicMap* map, bool throughMap, RelationshipCache* cache) noexcept
        : m_map(map), m_throughMap(throughMap), m_cache(cache)
    {
    }

    // For each record at any depth. Reads no related row.
    void AddPlaceholders(const TreeItems& nodes);

    TreeItems RelationshipNodes(IdentifyTreeItem& node);
    TreeItems RowGroupNodes(IdentifyTreeItem& node);

private:
    void AddRelatedPlaceholder(IdentifyTreeItem& node);
    RelationshipLists GetRelationshipClasses(IObjectClass* objectClass);
    void FillRelationshipNode(IRelationshipClass* relationship, IdentifyTreeItem& node, RelationshipRole from,
                              TreeItems& groups);
    void AddRowNode(IdentifyTreeItem& parent, IRow* row, IUnknown* presenter, REFCLSID resultClass);
    ComPtr<IArray> PresentersOf(ITable* table) const;

    ComPtr<IBasicMap> m_map;
    bool m_throughMap;
    RelationshipCache* m_cache;
};

// The groups of a nested result with all that they hold; none for any other object.
TreeItems NestedResultNodes(IUnknown* result);

// As the map's layer or table presents the row; the presenter may be null. Never empty.
std::wstring LabelOfRow(IBasicMap* map, IRow* row, IUnknown* presenter);

} // namespace zuvo
