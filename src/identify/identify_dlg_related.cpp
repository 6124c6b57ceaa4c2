#include "identify/identify_dlg.h"

namespace zuvo
{

// Only a document viewer's relationships are sure to stay as they are.
RelatedRecords CQVIdentifyDlg::Related()
{
    return {m_focusMap, m_showRelatedFields, m_actions.IsDrovik() ? &m_relationshipCache : nullptr};
}

void CQVIdentifyDlg::ReplacePlaceholders(IdentifyTreeItem& node)
{
    const auto take = [&](IdentifyNodeKind kind) {
        const bool pending = !node.children.empty() && node.children.front()->kind == kind;
        if (pending)
            m_tree.Remove(*node.children.front());
        return pending;
    };
    const bool hasRelated = take(IdentifyNodeKind::PendingRelated);
    const bool hasRows = take(IdentifyNodeKind::PendingRows);
    if (!hasRelated && !hasRows)
        return;

    const WaitCursor waiting;
    const RedrawOff quiet(m_tree.Handle());
    const auto insert = [&](TreeItems nodes, bool sorted) {
        if (sorted)
            SortAlphabetically(nodes);
        for (const auto& child : nodes)
            m_tree.InsertTreeItem(&node, std::move(*child),
                                  sorted ? ResultTree::Position::Sorted : ResultTree::Position::Last);
    };
    if (hasRelated)
    {
        insert(NestedResultNodes(node.object), true);
        insert(Related().RelationshipNodes(node), m_sortLayers);
    }
    if (hasRows)
        insert(Related().RowGroupNodes(node), m_sortLayers);
}

// The tree also opens nodes by itself, as for the asterisk key, and must not show a placeholder then.
void CQVIdentifyDlg::OnTreeExpanding(const NMTREEVIEWW& change)
{
    if (auto* node = reinterpret_cast<IdentifyTreeItem*>(change.itemNew.lParam); node && (change.action & TVE_EXPAND))
        ReplacePlaceholders(*node);
}

} // namespace zuvo
