/*
 * Fills the result tree from an identify array, keeps a selection in it and passes the selected
 * node on to the attribute pane. ShowResults drives a fill: ClearResults saves which layers are
 * open, FillTree builds the nodes, and SelectCurrentFeatureNode restores the layers and picks a
 * node. That choice comes from m_remembered, which RememberTreeState or SetCurrentFeature sets
 * beforehand. While m_selectingQuietly is set, OnTreeSelChanged ignores selection changes made by
 * code, so ShowResults calls ShowNode itself.
 */
#include "identify/identify_dlg.h"
#include "identify/identify_helpers.h"

#include <algorithm>
#include <unordered_set>

namespace zuvo
{
namespace
{

using Identities = std::unordered_multiset<const IUnknown*>;

// A multiset, because an object may sit in several nodes of the branch and must then be counted
// that many times.
void CollectIdentities(const IdentifyTreeItem& node, Identities& identities)
{
    if (node.object)
        identities.insert(IdentityOf(node.object));
    for (const auto& child : node.children)
        CollectIdentities(*child, identities);
}

// An empty property set, or an OID that does not convert to a number, gives NoObjectId.
long ObjectIdOfRecord(IPropertyResult* result)
{
    const auto properties = Get(result, &IPropertyResult::get_Properties);
    if (Get(properties, &IPropertySet::get_Count) <= 0)
        return NoObjectId;
    return ToLong(Get(properties, &IPropertySet::get_Value, L"OID")).value_or(NoObjectId);
}

} // namespace

HRESULT CQVIdentifyDlg::ShowResults(IIdentifyArray* results, bool flash, bool locateFromRow)
{
    // The old results stay in the tree when there are no new ones to take their place.
    if (!results)
        return E_FAIL;
    ClearResults();
    RefreshLayerList();
    m_results = results;

    // Without a window the results and their count are still stored, and just the tree work is
    // skipped.
    const long count = Get(results, &IIdentifyArray::get_Count);
    if (count <= 0)
        m_pane.UpdateAttachments(nullptr);
    else if (Handle())
    {
        const WaitCursor waiting;
        FillTree();
        SelectCurrentFeatureNode();
        // The action is held back here because the flash below does that part: for the selected
        // node on a globe, for the whole result elsewhere.
        ShowNode(m_tree.Selected(), true, !locateFromRow);
        if (flash && m_actions.IsGlobe())
            ActOnNode(m_tree.Selected());
        else if (flash)
            ActOnAllResults();
    }
    m_status.SetIdentifiedCount(count);
    return S_OK;
}

void CQVIdentifyDlg::FillTree()
{
    TreeItems roots = BuildResultNodes(m_results, m_sortLayers);
    // The placeholders go in before the roots are moved into the tree. ReplacePlaceholders swaps
    // them for real nodes when a node is opened.
    if (m_hook.get_BoolSetting(L"IdentifyAllowRelationshipClasses"))
        Related().AddPlaceholders(roots);
    m_tree.AppendAll(nullptr, std::move(roots));
}

// Whatever empties the tree, the next fill finds each layer open or closed as the user left it.
void CQVIdentifyDlg::ClearResults()
{
    for (const auto& root : m_tree.Roots())
        StateOfLayer(root->object).expanded = m_tree.IsExpanded(*root);
    // Emptying the tree can change its selection, which OnTreeSelChanged would otherwise show in
    // the pane.
    const ScopedFlag quiet(m_selectingQuietly);
    m_tree.Clear();
}

void CQVIdentifyDlg::ShowTreeMessage(const std::wstring& text)
{
    // Goes through ClearResults rather than straight to the tree, so that the open layers are
    // noted before the message replaces them.
    ClearResults();
    m_tree.AppendMessage(text);
}

// Each node takes the first pair of its object out of the results.
void CQVIdentifyDlg::RemoveNode(IdentifyTreeItem& node)
{
    Identities leaving;
    CollectIdentities(node, leaving);
    std::vector<long> positions;
    for (long i = 0, count = Get(m_results, &IIdentifyArray::get_Count); i < count; ++i)
    {
        // Extracting takes out one entry per match. If an object is in the results twice and one
        // node of it leaves, the first position is removed and the second stays.
        if (leaving.extract(IdentityOf(ResultAt(m_results, i))))
            positions.push_back(i);
    }
    // From the back, so that the positions still to come remain right: with 1 and 3, removing 1
    // first would move 3 to 2.
    std::for_each(positions.rbegin(), positions.rend(), [&](long position) { m_results->Remove(position); });
    m_tree.Remove(node);
    if (m_results)
        m_status.SetIdentifiedCount(Get(m_results, &IIdentifyArray::get_Count));
}

bool CQVIdentifyDlg::IsFeatureSelected() const noexcept
{
    const IdentifyTreeItem* node = m_tree.Selected();
    return node && node->IsRecord();
}

ComPtr<IPropertySet> CQVIdentifyDlg::GetSelectedFeatureRecord() const
{
    if (!IsFeatureSelected())
        return nullptr;
    const IdentifyTreeItem& node = *m_tree.Selected();
    const auto record = zuvo::Create<IPropertySet>(CLSID_PropertySet);
    Check(record->put_Value(L"Name", Variant(node.label)));
    // The text is read from the pane, not from the node, so the pane must already be showing the
    // selected node.
    Check(record->put_Value(L"Body", Variant(m_pane.BuildCopyText(false))));
    Check(record->put_Value(L"Geometry", Variant(ShapeOfObject(node.object).Get())));
    return record;
}

// Must run while the old tree still stands. A selected layer, or no selection, leaves nothing
// remembered.
void CQVIdentifyDlg::RememberTreeState()
{
    m_remembered = {};
    const IdentifyTreeItem* node = m_tree.Selected();
    if (!node || !node->parent)
        return;
    // Climbs to the node directly below the layer. With a related row selected under a feature,
    // the feature is remembered.
    while (node->parent->parent)
        node = node->parent;

    m_remembered.layer = node->parent->object;
    m_remembered.label = GetSingleLineText(node->object);
    if (const auto row = RowOfResult(node->object))
        m_remembered.objectId = Get(row, &IRow::get_ObjectId);
}

void CQVIdentifyDlg::SetCurrentFeature(IIdentifyTarget* result)
{
    m_remembered = {};
    const auto layer = Get(result, &IIdentifyTarget::get_Layer);
    const auto row = RowOfResult(result);
    // A row result whose row is missing cannot be found again, so nothing is remembered for it.
    // Results of other kinds go by their OID property instead.
    if (!layer || (!row && Is<IRowResult>(result)))
        return;
    m_remembered = {layer, row ? Get(row, &IRow::get_ObjectId) : ObjectIdOfRecord(As<IPropertyResult>(result)),
                    GetSingleLineText(result)};
}

CQVIdentifyDlg::LayerState* CQVIdentifyDlg::FindLayerState(IUnknown* layer) noexcept
{
    const auto found =
        std::ranges::find_if(m_layerStates, [&](const LayerState& state) { return SameObject(state.layer, layer); });
    return found != m_layerStates.end() ? &*found : nullptr;
}

// A layer that is seen for the first time is open.
CQVIdentifyDlg::LayerState& CQVIdentifyDlg::StateOfLayer(IUnknown* layer)
{
    LayerState* state = FindLayerState(layer);
    return state ? *state : m_layerStates.emplace_back(LayerState{layer, true});
}

void CQVIdentifyDlg::SelectCurrentFeatureNode()
{
    if (m_tree.Roots().empty())
        return;
    const ScopedFlag quiet(m_selectingQuietly);
    // The layers are opened before the search, because FindRememberedNode skips a layer that is
    // closed.
    for (const auto& root : m_tree.Roots())
        ExpandNode(*root, StateOfLayer(root->object).expanded);

    IdentifyTreeItem* node = FindRememberedNode();
    if (!node)
    {
        node = m_tree.Roots().front().get();
        // The fallback opens the first layer even if the user had closed it. This also replaces
        // its placeholders, so the descent below meets real children and stops at the first record
        // or at a node without children.
        ExpandNode(*node, true);
        while (!node->IsRecord() && !node->children.empty())
            node = node->children.front().get();
    }

    // Expanding has scrolled the last layer into view.
    Send(m_tree.Handle(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, m_tree.Roots().front()->handle);
    m_tree.Select(*node);
}

// Not in a layer that the user has closed, because selecting it would open the layer.
IdentifyTreeItem* CQVIdentifyDlg::FindRememberedNode() const
{
    const IdentifyTreeItem* root = FindRootNode(m_tree.Roots(), m_remembered.layer);
    if (!root || m_remembered.objectId == NoObjectId || !m_tree.IsExpanded(*root))
        return nullptr;

    // Children with a row are matched by object id. Identify results of other kinds are matched by
    // label, and an empty label matches none.
    const auto found = std::ranges::find_if(root->children, [&](const auto& child) {
        if (const auto row = RowOfResult(child->object))
            return Get(row, &IRow::get_ObjectId) == m_remembered.objectId;
        return Is<IIdentifyTarget>(child->object) && !Is<IRowResult>(child->object) && !m_remembered.label.empty() &&
               CompareForUser(child->label, m_remembered.label) == 0;
    });
    return found != root->children.end() ? found->get() : nullptr;
}

// A node that is not a record leaves the pane as it is, but the action still runs for it unless
// noAction is set.
void CQVIdentifyDlg::ShowNode(const IdentifyTreeItem* node, bool noAction, bool keepLocation)
{
    if (node && node->IsRecord())
        m_pane.ShowRow(node->object, node->table, keepLocation);
    if (!noAction)
        ActOnNode(node);
}

void CQVIdentifyDlg::ExpandNode(IdentifyTreeItem& node, bool expand)
{
    // Before the opening, so that the tree unfolds the real children and not the placeholder.
    if (expand)
        ReplacePlaceholders(node);
    m_tree.SetExpanded(node, expand);
}

void CQVIdentifyDlg::ToggleNodeExpansion(IdentifyTreeItem& node, bool allSiblings)
{
    // The given node decides for its siblings too: if it is closed, they are opened, including
    // those that already are.
    const bool expand = !m_tree.IsExpanded(node);
    for (const auto& sibling : m_tree.ChildrenOf(node.parent))
    {
        if (allSiblings || sibling.get() == &node)
            ExpandNode(*sibling, expand);
    }
    if (m_sortLayers)
        m_tree.SortChildrenNumeric(node);
}

// Answering 1 keeps the tree from toggling a node by itself.
Reply CQVIdentifyDlg::OnTreeClick()
{
    const auto [node, flags] = m_tree.HitTest(MessagePointIn(m_tree.Handle()));
    if (node && (flags & TVHT_ONITEMBUTTON))
    {
        ToggleNodeExpansion(*node, IsControlHeld());
        return 1;
    }
    // A click on the node that is already selected brings no selection change, so it is shown
    // again from here. Other nodes arrive through OnTreeSelChanged.
    if ((flags & TVHT_ONITEM) && node == m_tree.Selected())
        ShowNode(node, false, false);
    return 0;
}

Reply CQVIdentifyDlg::OnTreeDblClick()
{
    const auto [node, flags] = m_tree.HitTest(MessagePointIn(m_tree.Handle()));
    if (node && (flags & TVHT_ONITEM) && !node->children.empty())
        ToggleNodeExpansion(*node, IsControlHeld());
    // Answered for every double click, or the tree would toggle the node a second time and undo
    // the step above.
    return 1;
}

void CQVIdentifyDlg::OnTreeSelChanged(const NMTREEVIEWW& change)
{
    if (m_selectingQuietly)
        return;
    HWND focus = GetFocus();
    // Paints the new selection at once, before the pane starts its possibly slow work.
    if (change.action == TVC_BYMOUSE)
        UpdateWindow(m_tree.Handle());
    ShowNode(m_tree.Selected(), false, false);
    // Showing a node can move the focus, or destroy the window that had it when the pane drops an
    // embedded view, hence the check.
    if (IsWindow(focus))
        SetFocus(focus);
}

} // namespace zuvo
