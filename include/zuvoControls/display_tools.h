#pragma once

#include "platform/map.h"
#include "zuvoControls/classes.h"

// Answered by the swipe tools and the flicker commands.
ZUVO_INTERFACE(ISwipeTool, "DB539720-E809-47D0-91E9-E57DD4CF25C7");
struct ISwipeTool : IUnknown
{
    // Drops the cached pictures of the view, for a host that changed it in a way that fires no event.
    ZUVO_METHOD ReleaseImages() noexcept = 0;
};

ZUVO_INTERFACE(IServiceLayerCreditsDialog, "ACF00E64-98FD-4C21-B610-A5C48EEA79F2");
struct IServiceLayerCreditsDialog : IUnknown
{
    // Modal. Lists the credits of the service layers that the map shows.
    ZUVO_METHOD ShowCredits(IMap* map, OLE_HANDLE parent) noexcept = 0;
};
