// Displays, and the transformation between their pixels and map coordinates.
#pragma once

#include "platform/geometry.h"

// Bits; a map draws them in this order.
enum DrawPhase : long
{
    DrawPhaseBackground = 1,
    DrawPhaseLayers = 2,
    DrawPhaseSelection = 4,
    DrawPhaseGraphics = 8,
    DrawPhaseAll = 15,
};

enum class TransformOption : long
{
    DeviceToMap = 5,
    MapToDevice = 6,
};

enum class DisplayCache : long
{
    LastDrawing = -3, // the whole window as the view last drew it, without feedback
};

// Also a source of `ITransformEvents`.
ZUVO_INTERFACE(IDisplayTransform, "F42E5012-95FC-4011-ADB2-1AD6F826B047");
struct IDisplayTransform : IUnknown
{
    // The pixels that show the map, in the window's client coordinates.
    ZUVO_METHOD get_DeviceFrame(RECT* frame) noexcept = 0;

    // A new envelope, in the map's system, that fills the device frame exactly.
    ZUVO_METHOD get_VisibleBounds(IEnvelope** bounds) noexcept = 0;
    ZUVO_METHOD get_SpatialReference(ISpatialReference** system) noexcept = 0;
    ZUVO_METHOD get_Units(zuvoUnits* units) noexcept = 0;

    // Dots per inch.
    ZUVO_METHOD get_Resolution(double* resolution) noexcept = 0;

    // The denominator, as in 1:25,000; 0 when the units are unknown.
    ZUVO_METHOD get_Scale(double* scale) noexcept = 0;

    // The option says which side is read and which is written. The envelope takes the map's system.
    ZUVO_METHOD TransformPoints(long count, POINT* device, Vertex* map, TransformOption option) noexcept = 0;
    ZUVO_METHOD TransformRect(RECT* device, IEnvelope* map, TransformOption option) noexcept = 0;
};

// What a layer, symbol or element draws on.
ZUVO_INTERFACE(IDisplay, "59211035-563E-4BE4-ACFA-E94940E23EE2");
struct IDisplay : IUnknown
{
    ZUVO_METHOD get_Transform(IDisplayTransform** transform) noexcept = 0;

    // Null unless a drawing is under way.
    ZUVO_METHOD get_hDC(HDC* dc) noexcept = 0;
};

// The display of a view in a window. The maps of a page layout share the page's window and cache.
ZUVO_DERIVED_INTERFACE(IScreenDisplay, IDisplay, "76D87AE2-E851-457A-A9AF-B46CD92E6760");
struct IScreenDisplay : IDisplay
{
    // Null while the view is not shown.
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;

    // The display's own memory device context, brought up to date first; valid until the window changes size.
    ZUVO_METHOD get_CacheDC(DisplayCache cache, HDC* dc) noexcept = 0;

    // Copies that part of the cache into the window.
    ZUVO_METHOD DrawCache(DisplayCache cache, const RECT* area) noexcept = 0;
};
