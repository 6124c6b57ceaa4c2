// The hook that a host hands to its commands. Commands reach it through `CHookHelper` and `CHookActions`.
#pragma once

#include "platform/globe.h"

enum class zuvoHook : long
{
    None = 0,
    MapControl = 1,
    PageLayoutControl = 2,
    GlobeControl = 3,
    SceneControl = 4,
    DocumentViewer = 5,
    Application = 9,
};

enum class zuvoQVDocumentPermissionsPrivate : long
{
    Identify = 2,
    Find = 3,
    LayerEffects = 5,
    Hyperlink = 6,
    Measure = 7,
};
using Permission = zuvoQVDocumentPermissionsPrivate;

// What a document viewer may take out of a tool's hands.
enum class zuvoQVActionPrivate : long
{
    Hyperlink = 2,
    Identify = 3,
};
using HostAction = zuvoQVActionPrivate;

enum class EnumZUVOHookActions : long
{
    Flash = 1,
    PanTo = 2,
    ZoomTo = 3,
    AddGraphic = 4,
    AddLabeledGraphic = 5,
    AddCallout = 8,
    CreateBookmark = 9,
    Identify = 10,
    Select = 11,
    Unselect = 12,
    AddToMyPlaces = 13,
    ManageMyPlaces = 14,
    AddStop = 16,
    AddBarrier = 17,
    AddNetworkObject = 18,
    MoveNetworkObject = 19,
    FlashResults = 20,
};
using HookAction = EnumZUVOHookActions;

enum HookEvent : long
{
    HookBound = 0, // never fired: what a command tells itself once it has connected
    HookFocusMapChanged = 1,
    HookActiveViewChanged = 2,
    HookDocumentChanged = 3,
    HookClosed = 4,
    HookSettingsChanged = 5,
    HookPermissionsChanged = 8,
    HookViewerChanged = 9,
    HookWindowChanged = 10,
    HookMapUnitsChanged = 12,
};

ZUVO_INTERFACE(IHookHelperEvents, "1BBD86A2-AF8D-4C14-84C2-E561B8E7BA7E");
struct IHookHelperEvents : IUnknown
{
    ZUVO_METHOD OnHookHelperEvent(long code) noexcept = 0;
};

// Answered by every hook, which is also the connection point of `IHookHelperEvents`. What a host does not have is
// null, with S_OK.
ZUVO_INTERFACE(IHookHelper, "35ED3C8D-27CF-42C9-97BC-04A0CBE04FD9");
struct IHookHelper : IUnknown
{
    ZUVO_METHOD get_HookType(zuvoHook* type) noexcept = 0;
    // From `IHostControl::Open` to `Close`.
    ZUVO_METHOD get_IsRunning(VARIANT_BOOL* running) noexcept = 0;
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;

    // What the window shows: a map, a page layout, a globe or a scene.
    ZUVO_METHOD get_ActiveView(IActiveView** view) noexcept = 0;
    ZUVO_METHOD get_FocusMap(IMap** map) noexcept = 0;
    ZUVO_METHOD get_PageLayout(IPageLayout** layout) noexcept = 0;

    // Every flat map of the document, shown or not.
    ZUVO_METHOD get_Maps(IArray** maps) noexcept = 0;

    // The map under the client pixel, if there is one, becomes the focus map.
    ZUVO_METHOD UpdateFocusMap(long x, long y) noexcept = 0;

    // A setting that the host does not hold, and has no default for, is VT_EMPTY.
    ZUVO_METHOD get_Setting(const wchar_t* name, VARIANT* value) noexcept = 0;
    ZUVO_METHOD put_Setting(const wchar_t* name, VARIANT value) noexcept = 0;
    ZUVO_METHOD get_SearchTolerancePixels(long* pixels) noexcept = 0;
    ZUVO_METHOD HasPermission(Permission permission, VARIANT_BOOL* granted) noexcept = 0;
    ZUVO_METHOD get_HyperlinkBase(BSTR* base) noexcept = 0;
    ZUVO_METHOD get_DocumentFilename(BSTR* path) noexcept = 0;

    ZUVO_METHOD get_CanFireAction(VARIANT_BOOL* can) noexcept = 0;
    ZUVO_METHOD FireAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept = 0;

    // Opens a document or URL with its associated program.
    ZUVO_METHOD LaunchPath(const wchar_t* path) noexcept = 0;

    // A host that times its commands answers true, and reports the closing text with the time taken.
    ZUVO_METHOD StartStatistics(VARIANT_BOOL* started) noexcept = 0;
    ZUVO_METHOD FinishStatistics(const wchar_t* text) noexcept = 0;

    // Deactivates the current tool and clicks the new one; nothing happens when it is current already. Null leaves
    // the mouse to the host's own navigation.
    ZUVO_METHOD get_CurrentTool(IUnknown** tool) noexcept = 0;
    ZUVO_METHOD putref_CurrentTool(IUnknown* tool) noexcept = 0;
};

// Answered by a hook that shows a globe or a scene. A scene has no globe display.
ZUVO_INTERFACE(IGlobeHookHelper, "F23D2DD7-DE3D-41C6-AD4C-7AF49CCC3F1E");
struct IGlobeHookHelper : IUnknown
{
    ZUVO_METHOD get_Scene(IScene** scene) noexcept = 0;
    ZUVO_METHOD get_GlobeDisplay(IGlobeDisplay** display) noexcept = 0;
    ZUVO_METHOD get_Viewer(ISceneViewer** viewer) noexcept = 0;
};

// Answered by the hook of an application.
ZUVO_INTERFACE(IAppHookHelperAdmin, "136E03B9-3AED-4F79-8CE8-0B0E47E155B7");
struct IAppHookHelperAdmin : IUnknown
{
    // What the application's own commands act on.
    ZUVO_METHOD get_ContextItem(IUnknown** item) noexcept = 0;
    ZUVO_METHOD putref_ContextItem(IUnknown* item) noexcept = 0;

    // The application's object for the command of that class, or null.
    ZUVO_METHOD FindCommand(IUidValue* commandClass, IUnknown** command) noexcept = 0;
};

// The hook's stock actions. An object is a geometry, a feature or a result that stands for one. Layers and labels may
// be null, and are otherwise in step with the objects.
ZUVO_INTERFACE(IStockActions, "94BF9C06-8F8C-4DB7-BFA3-1A55A5E01DD7");
struct IStockActions : IUnknown
{
    ZUVO_METHOD CanDo(HookAction action, IArray* objects, IArray* layers, VARIANT_BOOL* enabled) noexcept = 0;
    ZUVO_METHOD Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) noexcept = 0;
};
