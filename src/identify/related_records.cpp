/*
 * Extends the result tree with what hangs on a record: related rows, rows of the same row group,
 * and nested results. AddPlaceholders first walks the tree and appends pending children to the
 * records that can be expanded; RelationshipNodes, RowGroupNodes and NestedResultNodes build the
 * lists of real nodes. The first two set parent pointers up to the node they were asked about,
 * because the check against following a relationship twice climbs that path. Rows they add get
 * placeholders of their own, so the tree grows level by level. Relationship lists are shared
 * through m_cache when there is one.
 */
#include "identify/related_records.h"

#include "framework/text.h"
#include "identify/identify_helpers.h"
#include "identify/value_texts.h"
#include "platform/categories.h"
#include "platform/field_settings.h"
#include "platform/nested_results.h"

#include <algorithm>

namespace zuvo
{
namespace
{

using enum IdentifyNodeKind;

constexpr std::size_t LongestRowLabel = 256;

// Members that lack the interface are left out, and a null set gives an empty list. The set is
// rewound first, since an earlier reader may have left it at another position.
template <class Interface> BaseArray<Interface*> MembersOf(IObjectSet* set)
{
    BaseArray<Interface*> members;
    if (!set || FAILED(set->Reset()))
        return members;
    for (ComPtr<IUnknown> next; set->Next(next.Put()) == S_OK && next;)
    {
        if (auto member = As<Interface>(next))
            members.push_back(std::move(member));
    }
    return members;
}

// The same relationship can be reported by the table, by the map and by a table beneath a join, so
// it is compared by identity with those already listed. Internal ones are left out.
void AppendRelationshipClasses(IObjectSet* classes, BaseArray<IRelationshipClass*>& list)
{
    for (const auto& relationship : MembersOf<IRelationshipClass>(classes))
    {
        if (!Get(As<IInternalRelationship>(relationship), &IInternalRelationship::get_IsInternal) &&
            std::ranges::none_of(list, [&](const auto& listed) { return SameObject(listed, relationship); }))
            list.push_back(relationship);
    }
}

// Accepts both kinds of object that a record node may hold: a result that carries a row, or the
// row itself.
ComPtr<IRow> RowOfObject(IUnknown* object) noexcept
{
    const auto carried = RowOfResult(object);
    return carried ? carried : As<IRow>(object);
}

ComPtr<IObjectClass> GetObjectClass(IUnknown* object)
{
    // The layer's table has precedence over that of the row. If the layer has no table the answer
    // is null, and the row is not asked.
    if (const auto layer = As<IFeatureLayerInfo>(Get(As<IIdentifyTarget>(object), &IIdentifyTarget::get_Layer)))
        return As<IObjectClass>(Get(layer, &IFeatureLayerInfo::get_FeatureTable));
    return As<IObjectClass>(Get(RowOfObject(object), &IRow::get_Table));
}

ComPtr<IRowGroup> RowGroupOf(const IdentifyTreeItem& node)
{
    auto row = RowOfObject(node.object);
    // Joins may be stacked, so the unwrapping goes on until the row is no longer a joined one. A
    // missing source row ends it with null.
    while (const auto joined = As<IJoinedRow>(row))
        row = Get(joined, &IJoinedRow::get_SourceRow);
    return As<IRowGroup>(row);
}

// Looks at the groups above the node, not at the node itself. Without this check, a relationship
// from A to B would lead back from B to A, and on without end.
bool IsRelationshipOnPath(IRelationshipClass* relationship, const IdentifyTreeItem& node) noexcept
{
    for (const IdentifyTreeItem* above = node.parent; above; above = above->parent)
    {
        if (above->kind == GroupNode && SameObject(above->object, relationship))
            return true;
    }
    return false;
}

// A relationship class knows the rows of its own table only, not those of a join.
ComPtr<IRow> GetRowForRelationship(IRow* row, IRelationshipClass* relationship, RelationshipRole from)
{
    const auto table = Get(row, &IRow::get_Table);
    const auto ownTable = Get(relationship, &IRelationshipClass::get_Table, from);
    // A row of a plain table, or of the very table that the relationship knows, is passed on as it
    // is.
    if (!Is<IJoinedTable>(table) || SameObject(table, ownTable))
        return row;
    // The identifier of the joined row is looked up in the relationship's own table. Without an
    // identifier the joined row itself is used; when the lookup finds nothing,
    // FillRelationshipNode lists no records.
    const long objectId = Get(row, &IRow::get_ObjectId);
    return objectId == NoObjectId ? ComPtr<IRow>(row) : Get(ownTable, &ITable::GetRow, objectId);
}

std::wstring NameOfPresenter(IUnknown* presenter)
{
    if (const auto layer = As<ILayer>(presenter))
        return Get(layer, &ILayer::get_Name);
    return Get(As<IDataset>(presenter), &IDataset::get_Name);
}

std::wstring NameOfTable(ITable* table)
{
    const std::wstring name = Get(As<IObjectClass>(table), &IObjectClass::get_DisplayName);
    return name.empty() ? Get(As<IDataset>(table), &IDataset::get_Name) : name;
}

// A host may bring a class of its own for the features of a layer.
CLSID ResultClassFor(ILayer* layer)
{
    // Without a layer, or when the category cannot be read, the standard class is used.
    const auto classes = layer ? TryCreate<ICategoryMgr>(CLSID_CategoryMgr) : nullptr;
    if (!classes || FAILED(classes->Open(CATID_IdentifyObjects)))
        return CLSID_FeatureIdentifyObject;
    for (CLSID clsid; classes->NextClass(&clsid) == S_OK;)
    {
        // The standard class is passed over because it is the fallback anyway. The first other
        // class that can be created, is a feature result and accepts the layer wins.
        const auto candidate = clsid != CLSID_FeatureIdentifyObject ? TryCreate<IIdentifyTarget>(clsid) : nullptr;
        if (Is<IFeatureResult>(candidate) && Get(candidate, &IIdentifyTarget::AcceptsLayer, layer))
            return clsid;
    }
    return CLSID_FeatureIdentifyObject;
}

ComPtr<IRowResult> MakeRowResult(REFCLSID resultClass, IRow* row)
{
    auto result = TryCreate<IRowResult>(resultClass);
    // A class that cannot be created gives way to the plain row result, so one broken host class
    // does not cost the feature its node.
    if (!result)
        result = Create<IRowResult>(CLSID_RowIdentifyObject);
    result->putref_Row(row);
    return result;
}

BaseArray<INestedGroup*> GroupsOf(IUnknown* holder)
{
    return ElementsOf<INestedGroup>(Get(As<INestedGroups>(holder), &INestedGroups::get_Groups));
}

BaseArray<INestedGroup*> GroupsOfResult(IUnknown* result)
{
    return GroupsOf(Get(As<INestedResult>(result), &INestedResult::get_Content));
}

// A group holds entries, and an entry may hold further groups, so the function calls itself for
// each entry's subgroups. The whole branch is built at once, without placeholders.
void AddNestedGroupNode(TreeItems& siblings, INestedGroup* group)
{
    IdentifyTreeItem& node = Append(siblings, {GroupNode, Get(group, &INestedGroup::get_Name), group});
    for (const auto& entry : ElementsOf<INestedEntry>(Get(group, &INestedGroup::get_Entries)))
    {
        const std::wstring name = Get(entry, &INestedEntry::get_Name);
        const auto result = Create<IEntryResult>(CLSID_RowIdentifyObject);
        // An entry has no row to offer, so the result gets its name and content instead.
        result->SetEntry(name.c_str(), Get(entry, &INestedEntry::get_Content));
        IdentifyTreeItem& entryNode = Append(node.children, {FeatureNode, name, result});
        for (const auto& subgroup : GroupsOf(entry))
            AddNestedGroupNode(entryNode.children, subgroup);
    }
}

std::wstring FormatRowLabel(IRow* row, IUnknown* presenter, long index)
{
    std::wstring text;
    if (index != NoField)
    {
        text = GetPlainValueText(Get(row, &IRow::get_Table), row,
                                 Get(Get(row, &IRow::get_Fields), &IFields::get_Field, index), index,
                                 Get(As<IFieldSettings>(presenter), &IFieldSettings::get_FieldInfo, index));
    }
    // Trimming comes before the cut, so leading blanks do not use up the 256 characters. A value
    // of blanks alone counts as empty and gives the object identifier, such as "42".
    const std::wstring_view label = Trim(text).substr(0, LongestRowLabel);
    return label.empty() ? std::to_wstring(Get(row, &IRow::get_ObjectId)) : std::wstring(label);
}

} // namespace

void RelatedRecords::AddPlaceholders(const TreeItems& nodes)
{
    for (const auto& node : nodes)
    {
        // The children are walked before a placeholder is appended to them, so the walk does not
        // meet its own placeholders and no list grows while it is being read.
        AddPlaceholders(node->children);
        if (!node->IsRecord())
            continue;
        AddRelatedPlaceholder(*node);
        if (RowGroupOf(*node))
            Append(node->children, {PendingRows});
    }
}

// One placeholder stands for the relationships and the nested groups alike.
void RelatedRecords::AddRelatedPlaceholder(IdentifyTreeItem& node)
{
    // FillRelationshipNode leaves out the relationships that are already on the path, so they must
    // not count here either; the placeholder would open to nothing.
    const auto isNew = [&](IRelationshipClass* relationship) { return !IsRelationshipOnPath(relationship, node); };
    const RelationshipLists lists = GetRelationshipClasses(GetObjectClass(node.object));
    if (std::ranges::any_of(lists.asOrigin, isNew) || std::ranges::any_of(lists.asDestination, isNew) ||
        !GroupsOfResult(node.object).empty())
        Append(node.children, {PendingRelated});
}

RelationshipLists RelatedRecords::GetRelationshipClasses(IObjectClass* objectClass)
{
    // The cache is optional and is searched by object identity. Classes without relationships are
    // kept in it too, which spares a second search for them.
    if (m_cache)
    {
        const auto found = std::ranges::find_if(
            *m_cache, [&](const auto& entry) { return SameObject(entry.objectClass, objectClass); });
        if (found != m_cache->end())
            return found->lists;
    }

    RelationshipLists lists;
    const auto ofMap = As<IMapRelationships>(m_map);
    // Goes from a joined table to its source, step by step, so the relationships of the tables
    // beneath a join are found as well. A null class gives empty lists.
    for (ComPtr<IObjectClass> current = objectClass; current;
         current = As<IObjectClass>(Get(As<IJoinedTable>(current), &IJoinedTable::get_SourceTable)))
    {
        const auto gather = [&](RelationshipRole role, BaseArray<IRelationshipClass*>& list) {
            // The table's own relationships come before those that only the map knows, and the
            // nodes later appear in this order.
            AppendRelationshipClasses(Get(current, &IObjectClass::get_RelationshipClasses, role), list);
            AppendRelationshipClasses(Get(ofMap, &IMapRelationships::get_RelationshipClasses, current, role), list);
        };
        gather(RelationshipRole::Origin, lists.asOrigin);
        gather(RelationshipRole::Destination, lists.asDestination);
    }
    // Stored under the class that was asked for, with the relationships of its source tables
    // merged in.
    if (m_cache)
        m_cache->push_back({objectClass, lists});
    return lists;
}

// The origin side comes first. A relationship that stands in both lists gets nodes for both
// directions.
TreeItems RelatedRecords::RelationshipNodes(IdentifyTreeItem& node)
{
    TreeItems groups;
    const RelationshipLists lists = GetRelationshipClasses(GetObjectClass(node.object));
    for (const auto& relationship : lists.asOrigin)
        FillRelationshipNode(relationship, node, RelationshipRole::Origin, groups);
    for (const auto& relationship : lists.asDestination)
        FillRelationshipNode(relationship, node, RelationshipRole::Destination, groups);
    return groups;
}

void RelatedRecords::FillRelationshipNode(IRelationshipClass* relationship, IdentifyTreeItem& node,
                                          RelationshipRole from, TreeItems& groups)
{
    if (IsRelationshipOnPath(relationship, node))
        return;
    const auto row = GetRowForRelationship(RowOfObject(node.object), relationship, from);
    // Without a usable row the list is empty, but the group nodes are still made.
    const auto related =
        MembersOf<IRow>(row ? Get(relationship, &IRelationshipClass::GetRelatedObjects, row, from) : nullptr);
    const auto presenters = PresentersOf(Get(relationship, &IRelationshipClass::get_Table, OtherEnd(from)));

    // No array gives one group without a presenter, labeled by the relationship's path. An array
    // of two presenters gives two groups, each with all the related rows, and an empty array gives
    // none.
    for (const auto& presenter : presenters ? ElementsOf(presenters) : BaseArray<IUnknown*>{nullptr})
    {
        const std::wstring text =
            presenter ? NameOfPresenter(presenter) : Get(relationship, &IRelationshipClass::get_PathLabel, from);
        IdentifyTreeItem& group =
            Append(groups, {.kind = GroupNode, .label = text, .object = relationship, .parent = &node});
        // The empty group stays in the tree; only the search for a result class, which creates
        // trial objects, is spared.
        if (related.empty())
            continue;
        const CLSID resultClass = ResultClassFor(As<ILayer>(presenter));
        for (const auto& relatedRow : related)
            AddRowNode(group, relatedRow, presenter, resultClass);
    }
}

TreeItems RelatedRecords::RowGroupNodes(IdentifyTreeItem& node)
{
    TreeItems tables;
    const auto group = RowGroupOf(node);
    const auto lister = group ? TryCreate<IRowGroupLister>(CLSID_RowGroupLister) : nullptr;
    // Rows are gathered by table in the order in which the tables first occur: rows from A, B, A
    // give a node A with two rows and a node B with one. Without a row group or a lister there are
    // none.
    for (const auto& row : MembersOf<IRow>(Get(lister, &IRowGroupLister::ListRows, group)))
    {
        const auto table = Get(row, &IRow::get_Table);
        // Only the first presenter counts here, so a row is listed once, whereas
        // FillRelationshipNode repeats it under each presenter.
        const auto presenter = Get(PresentersOf(table), &IArray::get_Element, 0);
        IdentifyTreeItem* parent = FindRootNode(tables, table);
        if (!parent)
        {
            const std::wstring text = presenter ? NameOfPresenter(presenter) : NameOfTable(table);
            parent = &Append(tables, {.kind = TableNode, .label = text, .object = table, .parent = &node});
        }
        AddRowNode(*parent, row, presenter, CLSID_RowIdentifyObject);
    }
    return tables;
}

void RelatedRecords::AddRowNode(IdentifyTreeItem& parent, IRow* row, IUnknown* presenter, REFCLSID resultClass)
{
    IdentifyTreeItem node{.kind = RowNode,
                          .label = LabelOfRow(m_map, row, presenter),
                          .object = row,
                          .table = As<ITable>(presenter),
                          .parent = &parent};
    // A feature is wrapped in a result object, while a plain row stands for itself. RowOfObject
    // can read either when the node is expanded later.
    if (Is<IFeature>(row))
    {
        node.kind = FeatureNode;
        node.object = MakeRowResult(resultClass, row);
    }
    // The node goes into the tree with its parent already set, because the placeholder check
    // climbs from it to the relationships above.
    AddRelatedPlaceholder(Append(parent.children, std::move(node)));
}

// Null, unlike an empty array, has the rows listed without a presenter.
ComPtr<IArray> RelatedRecords::PresentersOf(ITable* table) const
{
    // Stays null when the map is not to be consulted, which makes FillRelationshipNode fall back
    // to its single group without a presenter.
    ComPtr<IArray> presenters;
    if (m_throughMap)
        FindTableInMap(m_map, table, presenters.Put());
    return presenters;
}

TreeItems NestedResultNodes(IUnknown* result)
{
    TreeItems nodes;
    for (const auto& group : GroupsOfResult(result))
        AddNestedGroupNode(nodes, group);
    return nodes;
}

std::wstring LabelOfRow(IBasicMap* map, IRow* row, IUnknown* presenter)
{
    // The presenter's own display text has precedence, then the value of the name field, and last
    // the object identifier.
    const std::wstring text = Get(As<IRowDisplayText>(presenter), &IRowDisplayText::GetDisplayText, row);
    return text.empty() ? FormatRowLabel(row, presenter, FindRowName(map, row, presenter)) : text;
}

} // namespace zuvo
