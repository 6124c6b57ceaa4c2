// Two controls for a `ControlHost`: one shows layers, and the other holds the commands that work on it.
#pragma once

#include "framework/control_host.h"
#include "platform/commands.h"
#include "platform/map.h"

inline constexpr CLSID CLSID_DisplayControl = zuvo::ParseGuid("F72C73FF-4275-493F-A353-F9FD17F6457B");
inline constexpr CLSID CLSID_ToolbarControl = zuvo::ParseGuid("FB97D934-D457-4449-ACA8-C94C88CCE1B2");

// Commands for a toolbar that is bound to a display control.
inline constexpr CLSID CLSID_ZoomInTool = zuvo::ParseGuid("2E715F68-44E9-40F6-A63F-73AAB509EC05");
inline constexpr CLSID CLSID_ZoomOutTool = zuvo::ParseGuid("3988697D-3805-4473-9414-6101C051AC99");
inline constexpr CLSID CLSID_PanCommand = zuvo::ParseGuid("771DB7EF-3402-47FB-BA9C-1E0C5F661B29");
inline constexpr CLSID CLSID_StepInCommand = zuvo::ParseGuid("36916B53-1A21-4CAD-A644-2EB6A81B5E66");
inline constexpr CLSID CLSID_StepOutCommand = zuvo::ParseGuid("6FA4C330-B6DA-47F2-987A-3C9288B17A3D");
inline constexpr CLSID CLSID_ShowAllCommand = zuvo::ParseGuid("8D56AD4A-FCC7-48B5-B7D9-68109DC2F80E");
inline constexpr CLSID CLSID_EarlierViewCommand = zuvo::ParseGuid("E7D53604-7677-4F51-B29E-D4D22F2244B7");
inline constexpr CLSID CLSID_LaterViewCommand = zuvo::ParseGuid("F503E0F7-0ADC-4035-BDAC-39839D0D62A6");

// It also answers `IDispatch`. Without a tool the left button pans; the wheel always zooms.
ZUVO_DERIVED_INTERFACE(IDisplayControl, IEmbeddedControl, "83B9907E-D354-4414-BC09-62CC40D6A497");
struct IDisplayControl : IEmbeddedControl
{
    // A thin line around the map; there at first.
    ZUVO_METHOD put_HasBorder(VARIANT_BOOL border) noexcept = 0;

    // At first the control takes every key. Inside that dialog it takes only those of the DLGC_ bits.
    ZUVO_METHOD ShareKeys(long keptKeys, HWND dialog) noexcept = 0;

    ZUVO_METHOD get_ActiveView(IActiveView** view) noexcept = 0;
    ZUVO_METHOD get_Layer(long index, ILayer** layer) noexcept = 0;

    // Index 0 is on top. The first layer gives the map its system and is brought into view.
    ZUVO_METHOD AddLayer(ILayer* layer, long index) noexcept = 0;
    ZUVO_METHOD ClearLayers() noexcept = 0;
    ZUVO_METHOD Refresh(long phases) noexcept = 0;

    ZUVO_METHOD get_CurrentTool(IUnknown** tool) noexcept = 0;
    ZUVO_METHOD putref_CurrentTool(IUnknown* tool) noexcept = 0;

    // Through the extents that have been shown since the first layer came: negative steps go back.
    ZUVO_METHOD CanRetrace(long steps, VARIANT_BOOL* can) noexcept = 0;
    ZUVO_METHOD Retrace(long steps) noexcept = 0;
};

enum class ToolbarItemStyle : long
{
    ImageOnly = 1,
};

inline constexpr long AfterLastItem = -1;

// Its window is a Windows toolbar. It also answers `IDispatch`, and is the hook of its commands: each gets `OnCreate`
// when it is added, and again whenever the toolbar is bound.
ZUVO_DERIVED_INTERFACE(IToolbarControl, IEmbeddedControl, "D17F9F87-B178-4EC8-A65A-2E3118368687");
struct IToolbarControl : IEmbeddedControl
{
    // A shaded background runs from the top colour to the bottom colour.
    ZUVO_METHOD put_Shaded(VARIANT_BOOL shaded) noexcept = 0;
    ZUVO_METHOD put_TopColor(COLORREF color) noexcept = 0;
    ZUVO_METHOD put_BottomColor(COLORREF color) noexcept = 0;

    // Pixels before the first button.
    ZUVO_METHOD put_Indent(long indent) noexcept = 0;

    // The item is a command, or a command's class identifier as text. The position counts buttons and separators. A
    // group begins with a separator that is `groupGap` pixels wide, or as usual for 0.
    ZUVO_METHOD AddItem(VARIANT item, long subType, long position, VARIANT_BOOL beginsGroup, long groupGap,
                        ToolbarItemStyle style) noexcept = 0;

    // What the commands work on; null at first.
    ZUVO_METHOD get_BoundControl(IDispatch** control) noexcept = 0;
    ZUVO_METHOD putref_BoundControl(IDispatch* control) noexcept = 0;
};

namespace zuvo
{

// What a command finds behind its hook; null unless that is a toolbar bound to a display control.
inline ComPtr<IDisplayControl> DisplayBehind(IDispatch* hook)
{
    return As<IDisplayControl>(Get(As<IToolbarControl>(hook), &IToolbarControl::get_BoundControl));
}

// Makes the raster the display's only layer. Throws on failure.
inline void ShowOnly(IDisplayControl* display, IRaster* raster)
{
    const auto layer = Create<IRasterLayer>(CLSID_RasterLayer);
    Check(layer->putref_Raster(raster));
    Check(display->ClearLayers());
    Check(display->AddLayer(layer, 0));
    Check(display->Refresh(DrawPhaseLayers));
}

} // namespace zuvo
