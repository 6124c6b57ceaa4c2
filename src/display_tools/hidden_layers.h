#pragma once

#include "framework/scope.h"
#include "platform/globe.h"

namespace zuvo
{

enum class HideScope
{
    ChosenLayer,
    ChosenLayerAndAbove,
};

// Switches layers off, and on again when it goes, also when hiding fails half-way. Layers that were off stay off.
class HiddenLayers
{
public:
    HiddenLayers() noexcept = default;
    HiddenLayers(HiddenLayers&&) noexcept = default;
    ~HiddenLayers();

    void Hide(ILayer* layer);

private:
    std::vector<ComPtr<ILayer>> m_layers;
};

HiddenLayers HideLayers(IMap* map, ILayer* chosen, HideScope scope);

// The walk from the top leaves the layers that shape the ground as they are.
HiddenLayers HideLayers(IGlobeDisplay* display, ILayer* chosen, HideScope scope);

} // namespace zuvo
