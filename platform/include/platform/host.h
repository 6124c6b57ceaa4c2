// The host's side of the hook: the control that a viewer embeds. Commands never use this header.
#pragma once

#include "platform/commands.h"
#include "platform/hook.h"

inline constexpr CLSID CLSID_HostControl = zuvo::ParseGuid("E510E4D6-051F-4AAF-A037-B7380131ABEA");

// What the control tells the program that embeds it.
ZUVO_INTERFACE(IHostSite, "5B120D20-6F98-4BFC-9F63-89130C96FDC5");
struct IHostSite : IUnknown
{
    // Asked by a document viewer only.
    ZUVO_METHOD OnAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept = 0;
    ZUVO_METHOD OnStatusText(const wchar_t* text) noexcept = 0;

    // The mouse is at that position of the focus map; null when it is over none.
    ZUVO_METHOD OnMousePosition(IPoint* position) noexcept = 0;
};

// A window that shows a document and routes the mouse and the keyboard to the current tool. Without a tool the left
// button pans; the middle button and the wheel always pan and zoom. The control is the hook: it answers `IDispatch`,
// `IHookHelper` and `IStockActions`, and the interfaces of its kind.
ZUVO_INTERFACE(IHostControl, "4E328186-C74C-490D-AC27-CC155EE90EF8");
struct IHostControl : IUnknown
{
    // Before `Open`: a document viewer or an application then shows its maps on a globe, as a globe control always
    // does. Such a hook has no focus map; its active view is the globe.
    ZUVO_METHOD put_ShowsGlobe(VARIANT_BOOL showsGlobe) noexcept = 0;

    // Makes the child window, with an empty document.
    ZUVO_METHOD Open(zuvoHook kind, HWND parent, const RECT* bounds) noexcept = 0;

    // Drops the tool, the commands and the document, fires `HookClosed` and destroys the window. Commands keep their
    // hook alive, so a host must call this.
    ZUVO_METHOD Close() noexcept = 0;

    // Held without a reference; null detaches.
    ZUVO_METHOD put_Site(IHostSite* site) noexcept = 0;

    // Replaces the document's maps, of which the first gets the focus, and fires `HookDocumentChanged`. A page layout
    // gives its two frames to the first two; every other kind shows the focus map. A new control has one empty map,
    // a page layout two.
    ZUVO_METHOD SetMaps(IArray* maps) noexcept = 0;
    ZUVO_METHOD putref_FocusMap(IMap* map) noexcept = 0;

    ZUVO_METHOD put_DocumentFilename(const wchar_t* path) noexcept = 0;
    ZUVO_METHOD put_HyperlinkBase(const wchar_t* base) noexcept = 0;

    // At first everything is permitted.
    ZUVO_METHOD put_Permission(Permission permission, VARIANT_BOOL granted) noexcept = 0;

    // Hands the command its hook and keeps it until `Close`. `FindCommand` knows it by its `IClassID`.
    ZUVO_METHOD AddCommand(ICommand* command) noexcept = 0;
};

// Reads a GeoJSON file, as one more layer of the focus map, or a document, in place of the control's own. On failure
// the control is unchanged, and the message, which the caller frees, names the file and the reason.
ZUVO_PLATFORM_API HRESULT NqOpenFile(IHostControl* control, const wchar_t* path, BSTR* message) noexcept;
