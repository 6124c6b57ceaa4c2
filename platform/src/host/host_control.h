#pragma once

#include "core/empty_dispatch.h"
#include "core/published_classes.h"
#include "framework/events.h"
#include "host/host_window.h"
#include "host/stock_actions.h"
#include "platform/host.h"
#include "platform/places.h"
#include "platform/view_events.h"
#include "snapping/host_snapping.h"

#include <chrono>
#include <set>

namespace zuvo::platform
{

// host_control.cpp holds its life, its document and its commands; host_services.cpp what it does for a command.
class HostControl final
    : public ComObject<IHostControl, IHookHelper, IGlobeHookHelper, IStockActions, IHostPlaces, IAppHookHelperAdmin,
                       EmptyDispatch, HostSnapping, ActiveViewEventsSink, ConnectionPoint<IHookHelperEvents>>,
      HostWindow::Owner
{
public:
    // IHostControl
    STDMETHODIMP put_ShowsGlobe(VARIANT_BOOL showsGlobe) noexcept override;
    STDMETHODIMP Open(zuvoHook kind, HWND parent, const RECT* bounds) noexcept override;
    STDMETHODIMP Close() noexcept override;
    STDMETHODIMP put_Site(IHostSite* site) noexcept override;
    STDMETHODIMP SetMaps(IArray* maps) noexcept override;
    STDMETHODIMP putref_FocusMap(IMap* map) noexcept override;
    STDMETHODIMP put_DocumentFilename(const wchar_t* path) noexcept override;
    STDMETHODIMP put_HyperlinkBase(const wchar_t* base) noexcept override;
    STDMETHODIMP put_Permission(Permission permission, VARIANT_BOOL granted) noexcept override;
    STDMETHODIMP AddCommand(ICommand* command) noexcept override;

    // IHookHelper
    STDMETHODIMP get_HookType(zuvoHook* type) noexcept override;
    STDMETHODIMP get_IsRunning(VARIANT_BOOL* running) noexcept override;
    STDMETHODIMP get_hWnd(HWND* window) noexcept override;
    STDMETHODIMP get_ActiveView(IActiveView** view) noexcept override;
    STDMETHODIMP get_FocusMap(IMap** map) noexcept override;
    STDMETHODIMP get_PageLayout(IPageLayout** layout) noexcept override;
    STDMETHODIMP get_Maps(IArray** maps) noexcept override;
    STDMETHODIMP UpdateFocusMap(long x, long y) noexcept override;
    STDMETHODIMP get_Setting(const wchar_t* name, VARIANT* value) noexcept override;
    STDMETHODIMP put_Setting(const wchar_t* name, VARIANT value) noexcept override;
    STDMETHODIMP get_SearchTolerancePixels(long* pixels) noexcept override;
    STDMETHODIMP HasPermission(Permission permission, VARIANT_BOOL* granted) noexcept override;
    STDMETHODIMP get_HyperlinkBase(BSTR* base) noexcept override;
    STDMETHODIMP get_DocumentFilename(BSTR* path) noexcept override;
    STDMETHODIMP get_CanFireAction(VARIANT_BOOL* can) noexcept override;
    STDMETHODIMP FireAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept override;
    STDMETHODIMP LaunchPath(const wchar_t* path) noexcept override;
    STDMETHODIMP StartStatistics(VARIANT_BOOL* started) noexcept override;
    STDMETHODIMP FinishStatistics(const wchar_t* text) noexcept override;
    STDMETHODIMP get_CurrentTool(IUnknown** tool) noexcept override;
    STDMETHODIMP putref_CurrentTool(IUnknown* tool) noexcept override;

    // IGlobeHookHelper
    STDMETHODIMP get_Scene(IScene** scene) noexcept override;
    STDMETHODIMP get_GlobeDisplay(IGlobeDisplay** display) noexcept override;
    STDMETHODIMP get_Viewer(ISceneViewer** viewer) noexcept override;

    // IStockActions
    STDMETHODIMP CanDo(HookAction action, IArray* objects, IArray* layers, VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) noexcept override;

    // IHostPlaces
    STDMETHODIMP get_Places(PlaceList list, IArray** places) noexcept override;

    // IAppHookHelperAdmin
    STDMETHODIMP get_ContextItem(IUnknown** item) noexcept override;
    STDMETHODIMP putref_ContextItem(IUnknown* item) noexcept override;
    STDMETHODIMP FindCommand(IUidValue* commandClass, IUnknown** command) noexcept override;

    // IActiveViewEvents
    STDMETHODIMP OnFocusMapEvent() noexcept override;
    STDMETHODIMP OnViewUnitsEvent() noexcept override;

private:
    using Maps = std::vector<ComPtr<IMap>>;

    void FinalRelease() noexcept override { Close(); }
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override;

    // HostWindow::Owner
    ComPtr<IUnknown> KeepAlive() noexcept override { return Unknown(); }
    std::shared_ptr<Presentation> Shown() const noexcept override { return m_presentation; }
    ComPtr<ITool> Tool() const noexcept override { return m_tool; }
    void OnMouseOver(IPoint* position) override;
    void OnWindowDestroyed() override { Close(); }

    // The body of an operation that needs an open control and calls out, where the control may be released.
    template <class Body> HRESULT WhileOpen(Body body) noexcept
    {
        const auto self = KeepAlive();
        return m_open ? Guard(body) : E_UNEXPECTED;
    }

    ComPtr<IActiveView> ActiveView() const;
    ComPtr<IMap> FocusMap() const;
    void ShowDocument(Maps maps);
    void ShowView(IUnknown* view);
    void DropView() noexcept;
    void Announce(HookEvent event);
    ActionRequest RequestFor(IArray* objects, IArray* layers, IStringArray* labels) const;

    zuvoHook m_kind = zuvoHook::None;
    bool m_showsGlobe = false; // or a scene
    bool m_open = false;
    IHostSite* m_site = nullptr;
    HostWindow m_window{*this};
    std::shared_ptr<PublishedClasses> m_published;

    Maps m_maps;
    std::shared_ptr<Presentation> m_presentation;
    EventConnection<IActiveViewEvents> m_layoutEvents;
    EventConnection<IActiveViewEvents> m_focusMapEvents;
    std::wstring m_documentFilename;
    std::wstring m_hyperlinkBase;
    Settings m_settings;
    std::set<Permission> m_denied;

    std::vector<ComPtr<ICommand>> m_commands;
    ComPtr<ITool> m_tool;
    ComPtr<IUnknown> m_contextItem;
    std::optional<std::chrono::steady_clock::time_point> m_statisticsStart;
};

} // namespace zuvo::platform
