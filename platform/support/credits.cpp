/*
 * Answers questions about a map's layers and extent: which layers of a kind are visible, what the
 * view covers and whether a layer reports an area of interest.
 */
#include "platform/credits.h"

namespace zuvo
{

BaseArray<ILayer*> FindMatchingLayers(IMap* map, REFIID iid)
{
    auto layers = LayersIn(Require(map, &IBasicMap::get_Layers, MakeUid(iid), VARIANT_TRUE));
    // A map that cannot tell visibility keeps all its matching layers.
    if (const auto visibility = As<ILayerVisibilityQuery>(map))
        std::erase_if(layers,
                      [&](ILayer* layer) { return !Get(visibility, &ILayerVisibilityQuery::IsLayerVisible, layer); });
    return layers;
}

ComPtr<IEnvelope> GetOutputExtent(IMap* map)
{
    return Get(As<IActiveView>(map), &IActiveView::get_Extent);
}

bool IsMapServiceLayer(ILayer* layer)
{
    return Get(As<IServiceLayer>(layer), &IServiceLayer::get_AreaOfInterest) != nullptr;
}

} // namespace zuvo
