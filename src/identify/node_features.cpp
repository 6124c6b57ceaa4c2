/*
 * Reads from a node of the result tree what actions on it need: geometry, layer, feature,
 * identifier and hyperlinks. GetNodeFeature builds on GetNodeLayer and in turn feeds the feature
 * arrays, while the hyperlink functions take a link container and an identifier such as it yields.
 */
#include "identify/node_features.h"

#include "hyperlink/add_hyperlink_dialog.h"
#include "identify/identify_helpers.h"

namespace zuvo
{
namespace
{

// A menu would take an ampersand for the mark of an access key.
std::wstring AsMenuCaption(std::wstring_view text)
{
    std::wstring caption;
    // "R&D" becomes "R&&D", which the menu shows as "R&D".
    for (const wchar_t character : text)
        caption.append(character == L'&' ? 2 : 1, character);
    return caption;
}

bool AddFeatureOf(const IdentifyTreeItem& node, FeatureArrays& arrays)
{
    const NodeFeature found = GetNodeFeature(node);
    if (!found.feature || !found.layer)
        return false;
    // Made at the first feature found, so a node without one leaves both arrays null.
    if (!arrays.features)
        arrays = {TryCreate<IArray>(CLSID_ObjectArray), TryCreate<IArray>(CLSID_ObjectArray)};
    return arrays.features && arrays.layers && SUCCEEDED(arrays.features->Add(found.feature)) &&
           SUCCEEDED(arrays.layers->Add(found.layer));
}

} // namespace

ComPtr<IGeometry> GetNodeGeometry(const IdentifyTreeItem& node)
{
    if (node.IsRecord())
        return ShapeOfObject(node.object);
    return GetChildrenExtent(node);
}

// Looks one level down only: a child that is not a record adds nothing, and its own children are
// not visited.
ComPtr<IEnvelope> GetChildrenExtent(const IdentifyTreeItem& node)
{
    ComPtr<IEnvelope> extent;
    for (const auto& child : node.children)
    {
        const auto shape = child->IsRecord() ? ShapeOfObject(child->object) : nullptr;
        const auto envelope = Get(shape, &IGeometry::get_Envelope);
        // While no envelope has been found, the next child's is taken as the start; later ones
        // widen it in place.
        if (!extent)
            extent = envelope;
        else if (envelope)
            extent->Include(envelope);
    }
    return extent;
}

ComPtr<ILayer> GetNodeLayer(const IdentifyTreeItem& node)
{
    // A feature node holds a result that knows its layer, whereas a layer node holds the layer
    // itself.
    if (node.kind == IdentifyNodeKind::FeatureNode)
        return Get(As<IIdentifyTarget>(node.object), &IIdentifyTarget::get_Layer);
    return node.kind == IdentifyNodeKind::LayerNode ? As<ILayer>(node.object) : nullptr;
}

NodeFeature GetNodeFeature(const IdentifyTreeItem& node)
{
    const auto layer = node.kind == IdentifyNodeKind::FeatureNode ? GetNodeLayer(node) : nullptr;
    if (!layer)
        return {};
    NodeFeature found{As<IFeatureLayerInfo>(layer), As<IFeature>(RowOfResult(node.object))};
    const auto table = Get(found.layer, &IFeatureLayerInfo::get_FeatureTable);
    // Without an identifier field the id stays NoObjectId, for which BuildHyperlinkItems returns
    // no menu.
    if (found.feature && !Get(table, &ITable::get_ObjectIdField).empty())
    {
        found.id = Get(found.feature, &IRow::get_ObjectId);
        found.links = As<IStoredLinks>(layer);
    }
    return found;
}

FeatureArrays GetNodeFeatureArrays(const IdentifyTreeItem& node)
{
    FeatureArrays arrays;
    // The children are asked only when the node itself gave nothing, and a child without a feature
    // does not stop the others.
    if (!AddFeatureOf(node, arrays))
    {
        for (const auto& child : node.children)
            AddFeatureOf(*child, arrays);
    }
    return arrays;
}

ComPtr<ILayer> FindSpecialResultLayer(IIdentifyArray* results, const IdentifyTreeItem& node)
{
    const long count = node.kind == IdentifyNodeKind::FeatureNode ? Get(results, &IIdentifyArray::get_Count) : 0;
    for (long i = 0; i < count; ++i)
    {
        ComPtr<IUnknown> result;
        ComPtr<ILayer> layer;
        results->get_Element(i, result.Put(), layer.Put());
        // A match under a divided layer does not end the search, for the same result may follow
        // under another layer.
        if (SameObject(result, node.object) && IsUndividedLayer(layer))
            return layer;
    }
    return nullptr;
}

ComPtr<IPopupMenu> BuildHyperlinkItems(IStoredLinks* container, long featureId)
{
    if (featureId == NoObjectId)
        return nullptr;
    ComPtr<IPopupMenu> menu;
    for (const auto& link : StoredLinksOf(container, featureId))
    {
        const std::wstring text = Get(link, &IFeatureLink::get_Text);
        if (text.empty())
            continue;
        // Made at the first link with a text, so a feature whose links are all blank gives null
        // and not an empty menu.
        if (!menu)
            menu = CreatePopupMenuObject();
        long id = NoMenuItem;
        // One failed item gives up the whole menu, so a caller does not get a partial list.
        if (!menu || FAILED(menu->AddItem(AsMenuCaption(text).c_str(), nullptr, VARIANT_FALSE, &id)))
            return nullptr;
        menu->put_ItemData(id, Variant(link.Get()));
    }
    return menu;
}

void AddHyperlinkToFeature(IStoredLinks* container, long featureId)
{
    if (const auto link = AskForHyperlink(featureId))
        container->AddLink(link);
}

} // namespace zuvo
