// The support classes through which a command uses its hook. Copies answer for the same hook. Unbound, they answer
// null, false and 0, and their `HRESULT` operations E_FAIL.
#pragma once

#include "platform/hook.h"

class CHookHelper
{
public:
    CHookHelper() = default;
    CHookHelper(const CHookHelper&) = default;
    CHookHelper& operator=(const CHookHelper&) = default;
    virtual ~CHookHelper() = default;

    // Null unbinds. The globe and scene forms stay unbound, with E_NOINTERFACE, for a hook that shows neither.
    HRESULT putref_Hook(IDispatch* hook) noexcept;
    HRESULT putref_GlobeHook(IDispatch* hook) noexcept;
    HRESULT putref_SceneHook(IDispatch* hook) noexcept;

    HRESULT get_Hook(IDispatch** hook) const noexcept;
    HRESULT get_HookHelperObject(IHookHelper** helper) const noexcept;
    HRESULT get_GlobeHookHelperObject(IGlobeHookHelper** helper) const noexcept;
    HRESULT get_AppHookHelperAdminObject(IAppHookHelperAdmin** admin) const noexcept;

    bool IsGlobe() const noexcept;
    bool IsDrovik() const noexcept;
    bool IsRunning() const noexcept;

    HRESULT get_ActiveView(IActiveView** view) const noexcept;

    // The view that the user works in: the focus map's, also on a page layout.
    HRESULT get_ActivatedView(IActiveView** view) const noexcept;
    HRESULT get_FocusMap(IMap** map) const noexcept;
    HRESULT get_PageLayout(IPageLayout** layout) const noexcept;
    HRESULT get_GlobeDisplay(IGlobeDisplay** display) const noexcept;
    HRESULT get_Scene(IScene** scene) const noexcept;
    HRESULT get_Viewer(ISceneViewer** viewer) const noexcept;
    HRESULT get_hWnd(HWND* window) const noexcept;

    // With `inMapUnits` both turn the window's pixels into coordinates of the focus map, also on a page layout;
    // without it they are the active view's own display. Only the application display exists without a focus map.
    HRESULT get_FocusScreen(IScreenDisplay** display, bool inMapUnits) const noexcept;
    HRESULT get_AppDisplay(IScreenDisplay** display, bool inMapUnits) const noexcept;

    HRESULT UpdateFocusMap(long x, long y) const noexcept;

    // A failure leaves the caller's value as it is.
    HRESULT get_SearchTolerancePixels(long* pixels) const noexcept;
    bool get_BoolSetting(const wchar_t* name) const noexcept;
    long get_LongSetting(const wchar_t* name) const noexcept;
    HRESULT get_ObjectSetting(const wchar_t* name, IUnknown** object) const noexcept;
    HRESULT put_BoolSetting(const wchar_t* name, bool value) const noexcept;
    bool HasPermission(Permission permission) const noexcept;

    bool CanFireAction() const noexcept;
    HRESULT FireAction(HostAction action, const VARIANT& arguments, bool& handled) const noexcept;

    HRESULT get_HyperlinkBase(BSTR* base) const noexcept;
    HRESULT get_DocumentFilename(BSTR* path) const noexcept;
    HRESULT LaunchPath(const wchar_t* path) const noexcept;

    bool StartStatistics() const noexcept;
    HRESULT FinishStatistics(const wchar_t* text) const noexcept;
    HRESULT putref_CurrentTool(IUnknown* tool) const noexcept;

    // The getters that every tool needs, as values.
    zuvo::ComPtr<IActiveView> ActiveView() const noexcept { return zuvo::Get(this, &CHookHelper::get_ActiveView); }
    zuvo::ComPtr<IMap> FocusMap() const noexcept { return zuvo::Get(this, &CHookHelper::get_FocusMap); }
    HWND OwnerWindow() const noexcept { return zuvo::Get(this, &CHookHelper::get_hWnd); }
    zuvo::ComPtr<IScreenDisplay> FocusScreen() const noexcept;
    zuvo::ComPtr<IScreenDisplay> AppDisplay() const noexcept;

    // Offers the action when the host takes actions at all; true when the host has handled it.
    bool OfferAction(HostAction action, const VARIANT& arguments) const noexcept;

private:
    zuvo::Variant Setting(const wchar_t* name) const noexcept;

    zuvo::ComPtr<IHookHelper> m_helper;
};

class CHookActions
{
public:
    CHookActions() = default;
    CHookActions(const CHookActions&) = default;
    CHookActions& operator=(const CHookActions&) = default;
    virtual ~CHookActions() = default;

    HRESULT putref_Hook(IDispatch* hook) noexcept { return m_hook.putref_Hook(hook); }
    HRESULT putref_Hook(const CHookHelper& hook) noexcept;

    bool IsValid() const noexcept;
    bool IsApp() const noexcept;
    bool IsGlobe() const noexcept { return m_hook.IsGlobe(); }
    bool IsDrovik() const noexcept { return m_hook.IsDrovik(); }
    bool HasPermission(Permission permission) const noexcept { return m_hook.HasPermission(permission); }

    HRESULT get_Hook(IDispatch** hook) const noexcept { return m_hook.get_Hook(hook); }
    HRESULT get_HookHelperObject(IHookHelper** helper) const noexcept { return m_hook.get_HookHelperObject(helper); }
    HRESULT get_HookTarget(IUnknown** target) const noexcept;
    HRESULT get_HookType(zuvoHook* type) const noexcept;
    HRESULT get_hWnd(HWND* window) const noexcept { return m_hook.get_hWnd(window); }
    HRESULT get_ActiveView(IActiveView** view) const noexcept { return m_hook.get_ActiveView(view); }
    HRESULT get_FocusMapActiveView(IActiveView** view) const noexcept { return m_hook.get_ActivatedView(view); }

    // The focus map, the globe or the scene.
    HRESULT get_BasicMap(IBasicMap** map) const noexcept;
    HRESULT getCoreGlobe(IScene** scene, IGlobeDisplay** display) const noexcept;
    HRESULT get_Maps(BaseArray<IMap*>& maps) const noexcept;

    // The point itself, or the middle of any other geometry's extent; null for an empty one.
    zuvo::ComPtr<IPoint> PointFromGeometry(IGeometry* geometry) const noexcept;

    HRESULT DoAction(IGeometry* geometry, HookAction action) const noexcept;
    HRESULT DoAction(IGeometry* geometry, const wchar_t* label, HookAction action) const noexcept;
    HRESULT DoAction(IArray* objects, HookAction action) const noexcept;
    HRESULT DoAction(IArray* features, IArray* layers, HookAction action) const noexcept;
    HRESULT DoAction(IArray* objects, IStringArray* labels, HookAction action) const noexcept;
    HRESULT DoAction(IFeature* feature, ILayer* layer, HookAction action) const noexcept;

    bool get_ActionEnable(IGeometry* geometry, HookAction action) const noexcept;
    bool get_ActionEnable(IArray* objects, HookAction action) const noexcept;
    bool get_ActionEnable(IArray* features, IArray* layers, HookAction action) const noexcept;

private:
    zuvo::ComPtr<IHookHelper> Helper() const noexcept;
    HRESULT Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) const noexcept;

    CHookHelper m_hook;
};
