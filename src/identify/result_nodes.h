// The nodes of the Identify window's tree, and the rules of their order.
#pragma once

#include "zuvoControls/identify.h"

#include <commctrl.h>

#include <memory>

namespace zuvo
{

enum class IdentifyNodeKind : long
{
    LayerNode = 0,
    TableNode = 1,
    FeatureNode = 2,
    RowNode = 3,
    GroupNode = 4,

    // Placeholders that give their parent an expand button until it is first expanded.
    PendingRelated = 5,
    PendingRows = 6,
};

struct IdentifyTreeItem;
using TreeItems = std::vector<std::unique_ptr<IdentifyTreeItem>>;

struct IdentifyTreeItem
{
    IdentifyNodeKind kind;
    std::wstring label = {};
    ComPtr<IUnknown> object = {};

    // For a related feature or row: the map's layer or table through which it is shown.
    ComPtr<ITable> table = {};

    // As the tree control has them, which takes far longer to walk.
    TreeItems children = {};
    IdentifyTreeItem* parent = nullptr;
    HTREEITEM handle = nullptr;

    // Whether the attribute pane can show it.
    bool IsRecord() const noexcept
    {
        return kind == IdentifyNodeKind::FeatureNode || kind == IdentifyNodeKind::RowNode;
    }
};

IdentifyTreeItem& Append(TreeItems& nodes, IdentifyTreeItem node);

// Of the nodes at one level, the first that stands for the object, or null.
IdentifyTreeItem* FindRootNode(const TreeItems& nodes, IUnknown* object) noexcept;

// The first child of that kind whose label is the text, in the same letter case, or null. The kind keeps a result
// named as a sublayer from taking in the sublayer's results.
IdentifyTreeItem* FindChildNodeByText(const IdentifyTreeItem& parent, IdentifyNodeKind kind,
                                      std::wstring_view text) noexcept;

// A node for each layer or table, with its results beneath it; those that belong to a sublayer stand under a node of
// that name.
TreeItems BuildResultNodes(IIdentifyArray* results, bool sorted);

// Marks a layer whose results never stand under sublayer nodes.
bool IsUndividedLayer(IUnknown* layer) noexcept;

bool ComesAlphabeticallyBefore(const IdentifyTreeItem& a, const IdentifyTreeItem& b) noexcept;

// At every depth.
void SortAlphabetically(TreeItems& nodes);

// Only when the first is a record whose label starts with a number. True when the order has changed.
bool SortNumerically(TreeItems& nodes);

} // namespace zuvo
