// Layers that come from a map service, whose provider wants to be named.
#pragma once

#include "platform/map.h"

ZUVO_INTERFACE(IServiceLayer, "E572E9A5-8B27-4206-8099-D0B86DA95B86");
struct IServiceLayer : IUnknown
{
    // Null for a layer that no service is behind.
    ZUVO_METHOD get_AreaOfInterest(IEnvelope** area) noexcept = 0;

    // Whom to name for what the map shows of the area at that scale (1:scale): nothing where the extent misses the
    // area. E_INVALIDARG without an extent or a scale. "{scale}" in the credit stands for the scale, as in 1:2,500.
    ZUVO_METHOD GetCredit(IEnvelope* extent, double scale, BSTR* text) noexcept = 0;
    ZUVO_METHOD SetService(IEnvelope* areaOfInterest, const wchar_t* credit) noexcept = 0;
};

namespace zuvo
{

// The layers, at any depth, that answer the interface and are switched on and within their scale range.
BaseArray<ILayer*> FindMatchingLayers(IMap* map, REFIID iid);

// What the map shows, in its own system.
ComPtr<IEnvelope> GetOutputExtent(IMap* map);
bool IsMapServiceLayer(ILayer* layer);

} // namespace zuvo
