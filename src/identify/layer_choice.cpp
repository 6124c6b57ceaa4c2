/*
 * Turns a choice in the layer list into the layers that a run asks, and picks the unit code for a
 * map's locations. LayersOfMode starts from the map's own layers, and CollectLayer calls itself
 * for their sublayers, so one filter holds at every depth. No state is kept between calls.
 */
#include "identify/layer_choice.h"

#include "common/helpers.h"
#include "common/registry.h"
#include "platform/globe.h"
#include "platform/identify.h"
#include "platform/unit_converter.h"

namespace zuvo
{
namespace
{

bool IsShown(IBasicMap* map, ILayer* layer) noexcept
{
    const auto query = As<ILayerVisibilityQuery>(map);
    return Get(layer, &ILayer::get_Visible) && (!query || Get(query, &ILayerVisibilityQuery::IsLayerVisible, layer));
}

void CollectLayer(IBasicMap* map, ILayer* layer, LayerMode mode, BaseArray<ILayer*>& layers)
{
    // A hidden group takes its sublayers out with it, since this test comes before the descent.
    // Selectable and All look into hidden layers too.
    const bool shownOnly = mode == LayerMode::TopMost || mode == LayerMode::Visible;
    if (!layer || (shownOnly && !IsShown(map, layer)))
        return;
    for (const auto& sublayer : SublayersOf(layer))
    {
        if (Is<ILayerIdentify>(sublayer))
            CollectLayer(map, sublayer, mode, layers);
    }
    // A layer that has sublayers and also results of its own is listed after them.
    if (IsMereContainer(layer))
        return;
    if (mode != LayerMode::Selectable || Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_Selectable))
        layers.push_back(layer);
}

} // namespace

LayerMode ReadIdentifyLayerDefault()
{
    const auto value =
        RegistryKey::Open(HKEY_CURRENT_USER, L"SOFTWARE\\ZUVO\\Ostrel\\Settings").ReadNumber(L"IdentifyLayerDefault");
    // A stored 2 gives Selectable; a missing value, or one such as 7, gives TopMost.
    return value && *value <= static_cast<DWORD>(LayerMode::All) ? static_cast<LayerMode>(*value) : LayerMode::TopMost;
}

BaseArray<ILayer*> LayersOfMode(IBasicMap* map, LayerMode mode)
{
    BaseArray<ILayer*> layers;
    for (const auto& layer : LayersOf(map))
        CollectLayer(map, layer, mode, layers);
    return layers;
}

bool IsMereContainer(ILayer* layer) noexcept
{
    return Is<IGroupLayerContents>(layer) && (Is<ILayerContainer>(layer) || Is<IFixedLayerContainer>(layer));
}

long GetMapUnits(IBasicMap* map) noexcept
{
    const auto flatMap = As<IMap>(map);
    if (!flatMap)
        return Is<IGlobe>(map) ? LocationFormat::DegreesMinutesSeconds : 0;
    // Degrees alone do not suffice: without a geographic system the distance units are used.
    if (Get(flatMap, &IMap::get_MapUnits) == zuvoUnits::DecimalDegrees &&
        Is<IGeographicSystem>(Get(map, &IBasicMap::get_SpatialReference)))
        return LocationFormat::DegreesMinutesSeconds;
    return static_cast<long>(ValidUnitsOrZero(Get(flatMap, &IMap::get_DistanceUnits)));
}

} // namespace zuvo
