// Layers that come from a map service, whose provider wants to be named.
#pragma once

#include "platform/map.h"

ZUVO_INTERFACE(IServiceLayer, "EAD273E2-E6D3-4A5F-B0F7-B5755422C837");
struct IServiceLayer : IUnknown
{
    // Both are null for a layer that no service is behind.
    ZUVO_METHOD get_AreaOfInterest(IEnvelope** area) noexcept = 0;
    ZUVO_METHOD get_Credit(BSTR* text) noexcept = 0;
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
