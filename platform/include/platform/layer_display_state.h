// State that a host and its commands share. Every object of the class answers for the same state.
#pragma once

#include "platform/layers.h"

inline constexpr CLSID CLSID_LayerDisplayState = zuvo::ParseGuid("44703E4A-0B05-4479-8093-E00499D89FEB");

// The layers that the user chose for the layer display tools; null when there is none.
ZUVO_INTERFACE(ILayerDisplayState, "3DD23FFB-E299-4F8E-A995-D3CD0FDFEE44");
struct ILayerDisplayState : IUnknown
{
    ZUVO_METHOD get_SwipeLayer(ILayer** layer) noexcept = 0;
    ZUVO_METHOD putref_SwipeLayer(ILayer* layer) noexcept = 0;
    ZUVO_METHOD get_FlickerLayer(ILayer** layer) noexcept = 0;
    ZUVO_METHOD putref_FlickerLayer(ILayer* layer) noexcept = 0;
    ZUVO_METHOD get_TransparencyLayer(ILayer** layer) noexcept = 0;
    ZUVO_METHOD putref_TransparencyLayer(ILayer* layer) noexcept = 0;
    ZUVO_METHOD get_FlickerRate(long* milliseconds) noexcept = 0;
    ZUVO_METHOD put_FlickerRate(long milliseconds) noexcept = 0;

    // Back to no layers, no chosen rows and the first rate; a host calls it before it ends.
    ZUVO_METHOD Clear() noexcept = 0;
};

// Carries the rows chosen in a Find window to the commands of their context menu.
ZUVO_INTERFACE(IChosenFindRows, "287CAE28-0E54-4AA2-A3AA-58F8557522C5");
struct IChosenFindRows : IUnknown
{
    ZUVO_METHOD put_ChosenRows(VARIANT rows) noexcept = 0;
    ZUVO_METHOD get_ChosenRows(VARIANT* rows) noexcept = 0;
};
