/*
 * Turns a flat list of identify results into trees of layer, table, sublayer and feature nodes,
 * and puts nodes in order. BuildResultNodes finds or makes a root for each result's source, lets
 * ParentFor choose between that root and a sublayer node, and sorts at the end if asked. The nodes
 * are plain data here: nothing in this code sets their parent or handle. Both sorts go through
 * SortBy, which moves the owning pointers and not the nodes, so a node keeps its address.
 */
#include "identify/result_nodes.h"

#include "identify/identify_helpers.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace zuvo
{
namespace
{

using enum IdentifyNodeKind;

// Words read as 0, also those that start like "nan" or "inf".
double NumberIn(const std::unique_ptr<IdentifyTreeItem>& node) noexcept
{
    // Reads only the leading number: "12 Main St" gives 12, and "Main St" gives 0.
    const double number = std::wcstod(node->label.c_str(), nullptr);
    // A NaN has no place in an ordering and would break the sort. A number too large for a double,
    // such as 1e999, arrives as infinity and counts as 0 too.
    return std::isfinite(number) ? number : 0;
}

// Bytes that compare as `ComesAlphabeticallyBefore` does.
std::string AlphabeticalKey(const std::unique_ptr<IdentifyTreeItem>& node)
{
    const auto map = [&](std::string& key) {
        return LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, node->label.c_str(), -1,
                            reinterpret_cast<wchar_t*>(key.data()), static_cast<int>(key.size()));
    };
    // While the key is empty the size passed is 0, so the first call only returns the number of
    // bytes needed; the second one fills them in.
    std::string key;
    key.resize(map(key));
    map(key);
    return key;
}

// Stable, and works each key out once. True when the order has changed.
template <class Key> bool SortBy(TreeItems& nodes, Key (*keyOf)(const std::unique_ptr<IdentifyTreeItem>&))
{
    // The old index is the second half of each pair, so equal keys keep their order: 10, 9, 9
    // become (10,0), (9,1), (9,2) and come out as indices 1, 2, 0.
    std::vector<std::pair<Key, std::size_t>> order;
    for (const auto& node : nodes)
        order.emplace_back(keyOf(node), order.size());
    if (std::ranges::is_sorted(order))
        return false;
    std::ranges::sort(order);

    // Each index occurs once, so no node is moved twice. Reserving before the first move means
    // that a failed allocation leaves the list whole.
    TreeItems sorted;
    sorted.reserve(nodes.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(nodes[entry.second]));
    nodes = std::move(sorted);
    return true;
}

// Null for an object that is neither a layer nor a table.
IdentifyTreeItem* RootFor(TreeItems& roots, IUnknown* source)
{
    if (IdentifyTreeItem* root = FindRootNode(roots, source))
        return root;
    if (const auto layer = As<ILayer>(source))
        return &Append(roots, {LayerNode, Get(layer, &ILayer::get_Name), source});
    if (const auto dataset = As<IDataset>(As<ITable>(source)))
        return &Append(roots, {TableNode, Get(dataset, &IDataset::get_Name), source});
    return nullptr;
}

IdentifyTreeItem& ParentFor(IdentifyTreeItem& root, IUnknown* result)
{
    const auto ownLayer = Get(As<IIdentifyTarget>(result), &IIdentifyTarget::get_Layer);
    if (!ownLayer || SameObject(ownLayer, root.object) || Is<IDataset>(As<ITable>(root.object)) ||
        IsUndividedLayer(root.object))
        return root;

    const std::wstring name = Get(ownLayer, &ILayer::get_Name);
    if (name.empty())
        return root;
    // The name alone decides, so sublayers of the same name under one root share a node, which
    // keeps the object of the first.
    IdentifyTreeItem* sublayer = FindChildNodeByText(root, LayerNode, name);
    return sublayer ? *sublayer : Append(root.children, {LayerNode, name, ownLayer});
}

} // namespace

IdentifyTreeItem& Append(TreeItems& nodes, IdentifyTreeItem node)
{
    // The reference is to the node and not to its slot in the vector, so it stays valid when the
    // list grows.
    return *nodes.emplace_back(std::make_unique<IdentifyTreeItem>(std::move(node)));
}

IdentifyTreeItem* FindRootNode(const TreeItems& nodes, IUnknown* object) noexcept
{
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return SameObject(node->object, object); });
    return found != nodes.end() ? found->get() : nullptr;
}

IdentifyTreeItem* FindChildNodeByText(const IdentifyTreeItem& parent, IdentifyNodeKind kind,
                                      std::wstring_view text) noexcept
{
    const auto found = std::ranges::find_if(
        parent.children, [&](const auto& child) { return child->kind == kind && child->label == text; });
    return found != parent.children.end() ? found->get() : nullptr;
}

TreeItems BuildResultNodes(IIdentifyArray* results, bool sorted)
{
    TreeItems roots;
    IdentifyTreeItem* root = nullptr;
    for (long i = 0, count = Get(results, &IIdentifyArray::get_Count); i < count; ++i)
    {
        ComPtr<IUnknown> result;
        ComPtr<ILayer> layer;
        if (FAILED(results->get_Element(i, result.Put(), layer.Put())) || !result)
            continue;
        // Consecutive results from one layer reuse the root without a search. Comparing plain
        // pointers is enough, since a mismatch only leads to the search in RootFor.
        if (!root || root->object.Get() != layer.Get())
            root = RootFor(roots, layer);
        if (root)
            Append(ParentFor(*root, result).children, {FeatureNode, GetSingleLineText(result), result});
    }

    if (sorted)
    {
        // The alphabetical order has to come first: it decides which label SortNumerically looks
        // at, and it remains among equal numbers.
        SortAlphabetically(roots);
        for (const auto& node : roots)
            SortNumerically(node->children);
    }
    return roots;
}

bool IsUndividedLayer(IUnknown* layer) noexcept
{
    return Is<IUndividedLayer>(layer) || Is<IRasterLayer>(layer);
}

bool ComesAlphabeticallyBefore(const IdentifyTreeItem& a, const IdentifyTreeItem& b) noexcept
{
    return CompareForUser(a.label, b.label, NORM_IGNORECASE) < 0;
}

void SortAlphabetically(TreeItems& nodes)
{
    SortBy(nodes, AlphabeticalKey);
    for (const auto& node : nodes)
        SortAlphabetically(node->children);
}

bool SortNumerically(TreeItems& nodes)
{
    if (nodes.empty() || !nodes.front()->IsRecord())
        return false;
    // NumberIn gives 0 for words as well, so a first label that counts as zero must be exactly
    // "0". Labels without a number then sort as 0: "10", "9", "abc" become "abc", "9", "10".
    return (NumberIn(nodes.front()) != 0 || nodes.front()->label == L"0") && SortBy<double>(nodes, NumberIn);
}

} // namespace zuvo
