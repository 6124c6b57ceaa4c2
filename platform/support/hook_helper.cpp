#include "platform/hook_helper.h"

using namespace zuvo;

namespace
{

// Hands a getter on to an object that may be missing.
template <class T, class Object, class Method> HRESULT Forward(T* out, const Object& object, Method getter) noexcept
{
    return Answer(out, [&] { return Require(object, getter); });
}

} // namespace

HRESULT CHookHelper::putref_Hook(IDispatch* hook) noexcept
{
    m_helper = As<IHookHelper>(hook);
    return hook && !m_helper ? E_NOINTERFACE : S_OK;
}

HRESULT CHookHelper::putref_GlobeHook(IDispatch* hook) noexcept
{
    m_helper = As<IHookHelper>(As<IGlobeHookHelper>(hook));
    return hook && !m_helper ? E_NOINTERFACE : S_OK;
}

HRESULT CHookHelper::putref_SceneHook(IDispatch* hook) noexcept
{
    return putref_GlobeHook(hook);
}

HRESULT CHookHelper::get_Hook(IDispatch** hook) const noexcept
{
    return AnswerWith(hook, As<IDispatch>(m_helper));
}

HRESULT CHookHelper::get_HookHelperObject(IHookHelper** helper) const noexcept
{
    return AnswerWith(helper, m_helper);
}

HRESULT CHookHelper::get_GlobeHookHelperObject(IGlobeHookHelper** helper) const noexcept
{
    return AnswerWith(helper, As<IGlobeHookHelper>(m_helper));
}

HRESULT CHookHelper::get_AppHookHelperAdminObject(IAppHookHelperAdmin** admin) const noexcept
{
    return AnswerWith(admin, As<IAppHookHelperAdmin>(m_helper));
}

bool CHookHelper::IsGlobe() const noexcept
{
    return Get(this, &CHookHelper::get_GlobeDisplay) != nullptr;
}

bool CHookHelper::IsDrovik() const noexcept
{
    return Get(m_helper, &IHookHelper::get_HookType) == zuvoHook::DocumentViewer;
}

bool CHookHelper::IsRunning() const noexcept
{
    return Get(m_helper, &IHookHelper::get_IsRunning);
}

HRESULT CHookHelper::get_ActiveView(IActiveView** view) const noexcept
{
    return Forward(view, m_helper, &IHookHelper::get_ActiveView);
}

HRESULT CHookHelper::get_ActivatedView(IActiveView** view) const noexcept
{
    const auto focusView = As<IActiveView>(FocusMap());
    return focusView ? AnswerWith(view, focusView) : get_ActiveView(view);
}

HRESULT CHookHelper::get_FocusMap(IMap** map) const noexcept
{
    return Forward(map, m_helper, &IHookHelper::get_FocusMap);
}

HRESULT CHookHelper::get_PageLayout(IPageLayout** layout) const noexcept
{
    return Forward(layout, m_helper, &IHookHelper::get_PageLayout);
}

HRESULT CHookHelper::get_GlobeDisplay(IGlobeDisplay** display) const noexcept
{
    return Forward(display, As<IGlobeHookHelper>(m_helper), &IGlobeHookHelper::get_GlobeDisplay);
}

HRESULT CHookHelper::get_Scene(IScene** scene) const noexcept
{
    return Forward(scene, As<IGlobeHookHelper>(m_helper), &IGlobeHookHelper::get_Scene);
}

HRESULT CHookHelper::get_Viewer(ISceneViewer** viewer) const noexcept
{
    return Forward(viewer, As<IGlobeHookHelper>(m_helper), &IGlobeHookHelper::get_Viewer);
}

HRESULT CHookHelper::get_hWnd(HWND* window) const noexcept
{
    return Forward(window, m_helper, &IHookHelper::get_hWnd);
}

HRESULT CHookHelper::get_FocusScreen(IScreenDisplay** display, bool inMapUnits) const noexcept
{
    return FocusMap() ? get_AppDisplay(display, inMapUnits) : AnswerWith(display, ComPtr<IScreenDisplay>());
}

HRESULT CHookHelper::get_AppDisplay(IScreenDisplay** display, bool inMapUnits) const noexcept
{
    const auto view = inMapUnits ? Get(this, &CHookHelper::get_ActivatedView) : ActiveView();
    return Forward(display, view, &IActiveView::get_ScreenDisplay);
}

ComPtr<IScreenDisplay> CHookHelper::FocusScreen() const noexcept
{
    ComPtr<IScreenDisplay> display;
    get_FocusScreen(display.Put(), true);
    return display;
}

ComPtr<IScreenDisplay> CHookHelper::AppDisplay() const noexcept
{
    ComPtr<IScreenDisplay> display;
    get_AppDisplay(display.Put(), true);
    return display;
}

HRESULT CHookHelper::UpdateFocusMap(long x, long y) const noexcept
{
    return m_helper ? m_helper->UpdateFocusMap(x, y) : E_FAIL;
}

HRESULT CHookHelper::get_SearchTolerancePixels(long* pixels) const noexcept
{
    if (!pixels)
        return E_POINTER;
    return Guard([&] { *pixels = Require(m_helper, &IHookHelper::get_SearchTolerancePixels); });
}

Variant CHookHelper::Setting(const wchar_t* name) const noexcept
{
    return Get(m_helper, &IHookHelper::get_Setting, name);
}

bool CHookHelper::get_BoolSetting(const wchar_t* name) const noexcept
{
    const auto value = Converted(Setting(name), VT_BOOL);
    return value && value->boolVal != VARIANT_FALSE;
}

long CHookHelper::get_LongSetting(const wchar_t* name) const noexcept
{
    return ToLong(Setting(name)).value_or(0);
}

HRESULT CHookHelper::get_ObjectSetting(const wchar_t* name, IUnknown** object) const noexcept
{
    return AnswerWith(object, ObjectIn(Setting(name)));
}

HRESULT CHookHelper::put_BoolSetting(const wchar_t* name, bool value) const noexcept
{
    return m_helper ? m_helper->put_Setting(name, Variant(value)) : E_FAIL;
}

bool CHookHelper::HasPermission(Permission permission) const noexcept
{
    return Get(m_helper, &IHookHelper::HasPermission, permission);
}

bool CHookHelper::CanFireAction() const noexcept
{
    return Get(m_helper, &IHookHelper::get_CanFireAction);
}

HRESULT CHookHelper::FireAction(HostAction action, const VARIANT& arguments, bool& handled) const noexcept
{
    handled = false;
    return Guard([&] { handled = Require(m_helper, &IHookHelper::FireAction, action, arguments); });
}

bool CHookHelper::OfferAction(HostAction action, const VARIANT& arguments) const noexcept
{
    bool handled = false;
    if (CanFireAction())
        FireAction(action, arguments, handled);
    return handled;
}

HRESULT CHookHelper::get_HyperlinkBase(BSTR* base) const noexcept
{
    return Forward(base, m_helper, &IHookHelper::get_HyperlinkBase);
}

HRESULT CHookHelper::get_DocumentFilename(BSTR* path) const noexcept
{
    return Forward(path, m_helper, &IHookHelper::get_DocumentFilename);
}

HRESULT CHookHelper::LaunchPath(const wchar_t* path) const noexcept
{
    return m_helper ? m_helper->LaunchPath(path) : E_FAIL;
}

bool CHookHelper::StartStatistics() const noexcept
{
    return Get(m_helper, &IHookHelper::StartStatistics);
}

HRESULT CHookHelper::FinishStatistics(const wchar_t* text) const noexcept
{
    return m_helper ? m_helper->FinishStatistics(text) : E_FAIL;
}

HRESULT CHookHelper::putref_CurrentTool(IUnknown* tool) const noexcept
{
    return m_helper ? m_helper->putref_CurrentTool(tool) : E_FAIL;
}
