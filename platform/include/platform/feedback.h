// Rubber bands: shapes that follow the mouse, drawn over the view's cached picture.
#pragma once

#include "platform/commands.h"
#include "platform/display.h"

inline constexpr CLSID CLSID_RectangleFeedback = zuvo::ParseGuid("3368E782-C187-4654-9D2E-682A4CDB17DA");

// Points are in the coordinates of the display. A band that is released without `Stop` vanishes all the same.
ZUVO_INTERFACE(IRubberBand, "7C2FDA9F-A14A-48D1-97CD-EBC071C52F4D");
struct IRubberBand : IUnknown
{
    ZUVO_METHOD putref_Display(IScreenDisplay* display) noexcept = 0;

    // E_UNEXPECTED without a display.
    ZUVO_METHOD Start(IPoint* point) noexcept = 0;

    // S_FALSE before `Start` and after `Stop`.
    ZUVO_METHOD MoveTo(IPoint* point) noexcept = 0;

    // What a tool calls from its own `Refresh`.
    ZUVO_METHOD Refresh(ZUVO_OLE_HANDLE dc) noexcept = 0;

    // Takes the band off the screen and answers its shape, or null when it was not started. The caller may pass null.
    ZUVO_METHOD Stop(IGeometry** shape) noexcept = 0;
};
