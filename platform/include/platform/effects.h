// Transparency, and the dynamic display that can leave a layer out of a part of the view.
#pragma once

#include "platform/layers.h"

// A layer that can be drawn translucent.
ZUVO_INTERFACE(ILayerEffects, "82FD5F2E-59CC-4FB4-99CA-CE55633D8C1C");
struct ILayerEffects : IUnknown
{
    // Percent: 0 is opaque.
    ZUVO_METHOD get_Transparency(long* percent) noexcept = 0;
    ZUVO_METHOD put_Transparency(long percent) noexcept = 0;

    // True for a layer that shows a new value by itself, without a redraw of its view.
    ZUVO_METHOD get_AppliesAtOnce(VARIANT_BOOL* atOnce) noexcept = 0;
};

ZUVO_INTERFACE(IDynamicDisplay, "4740B8A9-EC1F-4B6A-B9EF-6391D75D61F4");
struct IDynamicDisplay : IUnknown
{
    // Shows the clip as it is now.
    ZUVO_METHOD Redraw() noexcept = 0;
};

// Answered by a dynamic display.
ZUVO_INTERFACE(ILayerClip, "9A346F22-1C26-4800-8EDA-5E932E7AF52E");
struct ILayerClip : IUnknown
{
    // Leaves the layer out inside a polygon of device pixels, or with `inside` false outside it. There is one clip at
    // a time; a null layer or polygon removes it.
    ZUVO_METHOD ClipLayer(ILayer* layer, IPolygon* area, VARIANT_BOOL inside) noexcept = 0;
};

// Frames are numbered. A listener answers E_NOTIMPL for what it does not want to hear.
ZUVO_INTERFACE(IDynamicMapEvents, "09F4F8B1-EB5F-40FF-A0AD-5A0CEDC4DAC0");
struct IDynamicMapEvents : IUnknown
{
    ZUVO_METHOD OnFrameStarted(IDynamicDisplay* display, long frame) noexcept = 0;
    ZUVO_METHOD OnFrameFinished(IDynamicDisplay* display, long frame) noexcept = 0;
    ZUVO_METHOD OnLayerClipped(IDynamicDisplay* display, ILayer* layer, IPolygon* area) noexcept = 0;
    ZUVO_METHOD OnLayerUnclipped(IDynamicDisplay* display, ILayer* layer, IPolygon* area) noexcept = 0;
};

// A map that can draw in frames. It is the connection point of `IDynamicMapEvents`.
ZUVO_INTERFACE(IDynamicMap, "7A8F4241-6BA7-4B15-A6FC-21C041BBE16B");
struct IDynamicMap : IUnknown
{
    ZUVO_METHOD get_IsDynamic(VARIANT_BOOL* dynamic) noexcept = 0;
    ZUVO_METHOD put_IsDynamic(VARIANT_BOOL dynamic) noexcept = 0;

    // Null while the map is not dynamic.
    ZUVO_METHOD get_DynamicDisplay(IDynamicDisplay** display) noexcept = 0;
};
