#pragma once

#include "framework/scope.h"
#include "identify/result_nodes.h"

namespace zuvo
{

// A tree control together with its nodes, which change only in step. A null parent stands for the top level.
class ResultTree : NonCopyable
{
public:
    enum class Position
    {
        Last,
        Sorted,
    };

    struct Hit
    {
        IdentifyTreeItem* node;
        UINT flags; // TVHT_
    };

    // Null when the control is gone.
    void Attach(HWND control) noexcept { m_control = control; }
    HWND Handle() const noexcept { return m_control; }

    const TreeItems& ChildrenOf(const IdentifyTreeItem* parent) const noexcept;
    const TreeItems& Roots() const noexcept { return m_roots; }

    // The node brings its descendants along.
    IdentifyTreeItem& InsertTreeItem(IdentifyTreeItem* parent, IdentifyTreeItem node, Position position);
    void AppendAll(IdentifyTreeItem* parent, TreeItems nodes);

    // An item without a node, painted at once.
    void AppendMessage(const std::wstring& text) const noexcept;
    void Remove(IdentifyTreeItem& node) noexcept;
    void Clear() noexcept;
    void SortChildrenNumeric(IdentifyTreeItem& node) const;

    IdentifyTreeItem* Selected() const noexcept;
    void Select(const IdentifyTreeItem& node) const noexcept;
    bool IsExpanded(const IdentifyTreeItem& node) const noexcept;
    void SetExpanded(const IdentifyTreeItem& node, bool expanded) const noexcept;
    Hit HitTest(POINT client) const noexcept;
    std::optional<RECT> RowBounds(const IdentifyTreeItem& node) const noexcept;

private:
    TreeItems& Siblings(IdentifyTreeItem* parent) noexcept { return parent ? parent->children : m_roots; }
    HTREEITEM InsertItem(HTREEITEM parent, HTREEITEM after, const std::wstring& text, void* data) const noexcept;
    void Show(IdentifyTreeItem& node, IdentifyTreeItem* parent, HTREEITEM after) const noexcept;
    IdentifyTreeItem* NodeOf(HTREEITEM handle) const noexcept;

    HWND m_control = nullptr;
    TreeItems m_roots;
};

} // namespace zuvo
