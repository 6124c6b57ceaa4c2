/*
 * Keeps a tree control and the nodes that own the data in step: a node stores the handle of its
 * item, and the item's lParam points back at the node. Insertion puts a node into its sibling list
 * first and shows it afterwards, because the item needs the node's final address. Removal goes the
 * other way and frees nodes only once their items are gone. Selected and HitTest get from an item
 * to its node through NodeOf.
 */
#include "identify/result_tree.h"

#include "framework/window.h"

#include <algorithm>
#include <unordered_map>

namespace zuvo
{
namespace
{

using Ranks = std::unordered_map<LPARAM, int>;

int CALLBACK CompareRanks(LPARAM a, LPARAM b, LPARAM context) noexcept
{
    // Ranks are positions counted from 0, so the difference cannot overflow: rank 2 against rank 5
    // gives -3, which puts the first item earlier.
    const Ranks& ranks = *reinterpret_cast<const Ranks*>(context);
    return GuardOr(0, [&] { return ranks.at(a) - ranks.at(b); });
}

} // namespace

const TreeItems& ResultTree::ChildrenOf(const IdentifyTreeItem* parent) const noexcept
{
    return parent ? parent->children : m_roots;
}

IdentifyTreeItem& ResultTree::InsertTreeItem(IdentifyTreeItem* parent, IdentifyTreeItem node, Position position)
{
    TreeItems& siblings = Siblings(parent);
    auto place = siblings.end();
    // Takes the place before the first sibling that sorts after the node, so a node with an equal
    // label goes behind those already there. This relies on the siblings being in alphabetical
    // order.
    if (position == Position::Sorted)
        place =
            std::ranges::find_if(siblings, [&](const auto& next) { return ComesAlphabeticallyBefore(node, *next); });
    // The control wants the item to insert after, not before. The handle must be read now, as the
    // insertion into the vector below makes the iterator invalid.
    HTREEITEM after = place == siblings.end() ? TVI_LAST : place == siblings.begin() ? TVI_FIRST : place[-1]->handle;

    IdentifyTreeItem& inserted = **siblings.insert(place, std::make_unique<IdentifyTreeItem>(std::move(node)));
    Show(inserted, parent, after);
    return inserted;
}

void ResultTree::AppendAll(IdentifyTreeItem* parent, TreeItems nodes)
{
    const RedrawOff quiet(m_control);
    for (auto& node : nodes)
        Show(*Siblings(parent).emplace_back(std::move(node)), parent, TVI_LAST);
}

void ResultTree::AppendMessage(const std::wstring& text) const noexcept
{
    // The item carries a null pointer, so Selected and HitTest report no node for it.
    if (InsertItem(TVI_ROOT, TVI_LAST, text, nullptr))
        UpdateWindow(m_control);
}

void ResultTree::Remove(IdentifyTreeItem& node) noexcept
{
    // The node must belong to this tree, since its parent pointer tells which list owns it. The
    // caller's reference is dead once this returns.
    TreeItems& siblings = Siblings(node.parent);
    const auto place = std::ranges::find(siblings, &node, &TreeItems::value_type::get);

    // The selection may move to the parent, which must not count the node as its child by then.
    const auto leaving = std::move(*place);
    siblings.erase(place);
    // The local pointer keeps the node and its descendants alive until the control has let go of
    // the items that point at them.
    if (leaving->handle)
        Send(m_control, TVM_DELETEITEM, 0, leaving->handle);
}

void ResultTree::Clear() noexcept
{
    // Asks the control and not m_roots, because message items have no node.
    if (Send(m_control, TVM_GETCOUNT) > 0)
    {
        // Otherwise the selection would move on with every item that goes.
        const RedrawOff quiet(m_control);
        Send(m_control, TVM_SELECTITEM, TVGN_CARET, nullptr);
        Send(m_control, TVM_DELETEITEM, 0, TVI_ROOT);
    }
    // The nodes go after the items that point at them, and m_roots is already empty while they are
    // being destroyed.
    std::exchange(m_roots, {});
}

void ResultTree::SortChildrenNumeric(IdentifyTreeItem& node) const
{
    if (!SortNumerically(node.children))
        return;
    // The nodes are in their new order by now, and the control has to follow. Each rank is a
    // node's new position, found by the address in the item's lParam: if 10, 9 has become 9, 10,
    // the node labelled 9 has rank 0. The map can be local because the control sorts before the
    // message returns.
    Ranks ranks;
    for (const auto& child : node.children)
        ranks.emplace(reinterpret_cast<LPARAM>(child.get()), static_cast<int>(ranks.size()));
    TVSORTCB sort{node.handle, CompareRanks, reinterpret_cast<LPARAM>(&ranks)};
    Send(m_control, TVM_SORTCHILDRENCB, FALSE, &sort);
}

IdentifyTreeItem* ResultTree::Selected() const noexcept
{
    return NodeOf(TreeView_GetSelection(m_control));
}

void ResultTree::Select(const IdentifyTreeItem& node) const noexcept
{
    Send(m_control, TVM_SELECTITEM, TVGN_CARET, node.handle);
}

bool ResultTree::IsExpanded(const IdentifyTreeItem& node) const noexcept
{
    constexpr UINT Open = TVIS_EXPANDED | TVIS_EXPANDPARTIAL;
    return (Send(m_control, TVM_GETITEMSTATE, node.handle, Open) & Open) != 0;
}

void ResultTree::SetExpanded(const IdentifyTreeItem& node, bool expanded) const noexcept
{
    Send(m_control, TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, node.handle);
}

ResultTree::Hit ResultTree::HitTest(POINT client) const noexcept
{
    TVHITTESTINFO hit{client, 0, nullptr};
    Send(m_control, TVM_HITTEST, 0, &hit);
    // A point that is on no item gives a null node, while the flags still tell where it lies.
    return {NodeOf(hit.hItem), hit.flags};
}

std::optional<RECT> ResultTree::RowBounds(const IdentifyTreeItem& node) const noexcept
{
    // The control reads the item from the start of the rectangle that it fills.
    union {
        HTREEITEM item;
        RECT bounds;
    } request{node.handle};
    // FALSE asks for the whole line and not just the text. The control refuses for an item under a
    // collapsed parent, which gives nullopt.
    return Send(m_control, TVM_GETITEMRECT, FALSE, &request) ? std::optional(request.bounds) : std::nullopt;
}

HTREEITEM ResultTree::InsertItem(HTREEITEM parent, HTREEITEM after, const std::wstring& text, void* data) const noexcept
{
    TVINSERTSTRUCTW insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = after;
    insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
    insertion.item.pszText = const_cast<wchar_t*>(text.c_str());
    insertion.item.lParam = reinterpret_cast<LPARAM>(data);
    return reinterpret_cast<HTREEITEM>(Send(m_control, TVM_INSERTITEMW, 0, &insertion));
}

void ResultTree::Show(IdentifyTreeItem& node, IdentifyTreeItem* parent, HTREEITEM after) const noexcept
{
    node.parent = parent;
    // The item must exist before its children are shown, as they are inserted under its handle.
    // From here on the node must not change its address.
    node.handle = InsertItem(parent ? parent->handle : TVI_ROOT, after, node.label, &node);
    for (const auto& child : node.children)
        Show(*child, &node, TVI_LAST);
}

IdentifyTreeItem* ResultTree::NodeOf(HTREEITEM handle) const noexcept
{
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = handle;
    return handle && Send(m_control, TVM_GETITEMW, 0, &item) ? reinterpret_cast<IdentifyTreeItem*>(item.lParam)
                                                             : nullptr;
}

} // namespace zuvo
