#include "display_tools/hidden_layers.h"

namespace zuvo
{
namespace
{

// Hides the layers that `mayHide` accepts, from the top down to the chosen one; true once that is reached. A group
// stays on for the sake of its layers below the chosen one, unless it is the chosen one itself.
template <class Test>
bool HideLayersAbove(const std::vector<ComPtr<ILayer>>& layers, ILayer* chosen, HiddenLayers& hidden, Test mayHide)
{
    for (ILayer* layer : layers)
    {
        const bool isChosen = SameObject(layer, chosen);
        const bool isGroup = Is<IGroupLayerContents>(layer);
        if (isGroup ? isChosen : mayHide(layer))
            hidden.Hide(layer);
        if (isChosen || (isGroup && HideLayersAbove(SublayersOf(layer), chosen, hidden, mayHide)))
            return true;
    }
    return false;
}

template <class Test> HiddenLayers HideInScope(IBasicMap* map, ILayer* chosen, HideScope scope, Test mayHide)
{
    HiddenLayers hidden;
    if (scope == HideScope::ChosenLayer)
        hidden.Hide(chosen);
    else
        HideLayersAbove(LayersOf(map), chosen, hidden, mayHide);
    return hidden;
}

} // namespace

HiddenLayers::~HiddenLayers()
{
    for (ILayer* layer : m_layers)
        layer->put_Visible(VARIANT_TRUE);
}

void HiddenLayers::Hide(ILayer* layer)
{
    if (!Require(layer, &ILayer::get_Visible))
        return;
    m_layers.emplace_back(layer);
    Check(layer->put_Visible(VARIANT_FALSE));
}

HiddenLayers HideLayers(IMap* map, ILayer* chosen, HideScope scope)
{
    return HideInScope(map, chosen, scope, [](ILayer*) { return true; });
}

HiddenLayers HideLayers(IGlobeDisplay* display, ILayer* chosen, HideScope scope)
{
    const auto types = As<IGlobeLayers>(display);
    return HideInScope(As<IBasicMap>(Require(display, &IGlobeDisplay::get_Globe)), chosen, scope, [&](ILayer* layer) {
        const GlobeLayerType type = Get(types, &IGlobeLayers::get_LayerType, layer);
        return type != GlobeLayerType::None && type != GlobeLayerType::Elevation;
    });
}

} // namespace zuvo
