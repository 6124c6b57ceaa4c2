#include "platform/map.h"

namespace zuvo
{
namespace
{

template <class Holder, class Count> std::vector<ComPtr<ILayer>> LayersByIndex(Holder* holder, Count count)
{
    std::vector<ComPtr<ILayer>> layers;
    for (long i = 0, end = Get(holder, count); i < end; ++i)
    {
        if (auto layer = Get(holder, &Holder::get_Layer, i))
            layers.push_back(std::move(layer));
    }
    return layers;
}

} // namespace

std::vector<ComPtr<ILayer>> SublayersOf(IUnknown* layer)
{
    return LayersByIndex(As<IGroupLayerContents>(layer).Get(), &IGroupLayerContents::get_Count);
}

std::vector<ComPtr<ILayer>> LayersOf(IBasicMap* map)
{
    return LayersByIndex(map, &IBasicMap::get_LayerCount);
}

std::vector<ComPtr<ILayer>> LayersIn(IEnumLayer* layers)
{
    std::vector<ComPtr<ILayer>> all;
    if (layers)
        layers->Reset();
    while (auto layer = Get(layers, &IEnumLayer::Next))
        all.push_back(std::move(layer));
    return all;
}

bool IsScaleInRange(ILayer* layer, double scale)
{
    const double minimum = Get(layer, &ILayer::get_MinimumScale);
    return scale == 0 || (scale >= Get(layer, &ILayer::get_MaximumScale) && (minimum == 0 || scale <= minimum));
}

ComPtr<IDisplayTransform> TransformOf(IUnknown* view)
{
    return Get(Get(As<IActiveView>(view), &IActiveView::get_ScreenDisplay), &IDisplay::get_Transform);
}

} // namespace zuvo
