#include "host/host_control.h"

#include "core/arrays.h"
#include "core/class_table.h"
#include "host/layer_commands.h"
#include "map/page_layout.h"
#include "platform/host_settings.h"

namespace zuvo::platform
{
namespace
{

const PlatformClass hostControlClass(CLSID_HostControl, CreateInstanceOf<HostControl>);

bool ShowsFlatViews(zuvoHook kind) noexcept
{
    return kind == zuvoHook::MapControl || kind == zuvoHook::PageLayoutControl || kind == zuvoHook::DocumentViewer ||
           kind == zuvoHook::Application;
}

bool IsAlways3D(zuvoHook kind) noexcept
{
    return kind == zuvoHook::GlobeControl || kind == zuvoHook::SceneControl;
}

bool CanShowGlobe(zuvoHook kind) noexcept
{
    return IsAlways3D(kind) || kind == zuvoHook::DocumentViewer || kind == zuvoHook::Application;
}

} // namespace

HRESULT HostControl::QueryOwnInterface(REFIID iid, void** result) noexcept
{
    if (iid == IidOf<IAppHookHelperAdmin>() && m_kind != zuvoHook::Application)
        return E_NOINTERFACE;
    if (iid == IidOf<IGlobeHookHelper>() && !m_showsGlobe)
        return E_NOINTERFACE;
    return ComObject::QueryOwnInterface(iid, result);
}

STDMETHODIMP HostControl::put_ShowsGlobe(VARIANT_BOOL showsGlobe) noexcept
{
    return m_kind == zuvoHook::None ? Store(m_showsGlobe, showsGlobe) : E_UNEXPECTED;
}

STDMETHODIMP HostControl::Open(zuvoHook kind, HWND parent, const RECT* bounds) noexcept
{
    return Guard([&] {
        ThrowUnless(bounds, E_POINTER);
        const bool showsGlobe = m_showsGlobe || IsAlways3D(kind);
        ThrowUnless((showsGlobe ? CanShowGlobe(kind) : ShowsFlatViews(kind)) && IsWindow(parent), E_INVALIDARG);
        ThrowUnless(m_kind == zuvoHook::None, E_UNEXPECTED);

        Maps maps{Create<IMap>(CLSID_Map)};
        if (kind == zuvoHook::PageLayoutControl)
            maps.push_back(Create<IMap>(CLSID_Map));
        m_published = PublishedClasses::OfThisThread();
        m_window.Open(parent, *bounds);
        m_kind = kind;
        m_showsGlobe = showsGlobe;
        m_open = true;
        ShowDocument(std::move(maps));
    });
}

STDMETHODIMP HostControl::Close() noexcept
{
    if (!std::exchange(m_open, false))
        return S_FALSE;
    const auto self = KeepAlive();

    // The tool has no say here, but can still tidy up in its map.
    if (const auto tool = std::move(m_tool))
        Get(tool, &ITool::Deactivate);
    DropView();
    m_maps.clear();
    m_contextItem.Reset();
    const HRESULT result = Guard([&] { Announce(HookClosed); });
    std::exchange(m_commands, {}).clear();
    m_window.Destroy();
    m_published.reset();
    return result;
}

STDMETHODIMP HostControl::put_Site(IHostSite* site) noexcept
{
    return Store(m_site, site);
}

STDMETHODIMP HostControl::get_HookType(zuvoHook* type) noexcept
{
    return AnswerWith(type, m_kind);
}

STDMETHODIMP HostControl::get_hWnd(HWND* window) noexcept
{
    return AnswerWith(window, m_window.Handle());
}

void HostControl::Announce(HookEvent event)
{
    const auto self = KeepAlive();
    Listeners().Fire(&IHookHelperEvents::OnHookHelperEvent, event);
}

void HostControl::OnMouseOver(IPoint* position)
{
    if (const ComPtr<IHostSite> site = m_site)
        site->OnMousePosition(position);
}

ComPtr<IActiveView> HostControl::ActiveView() const
{
    return m_presentation ? m_presentation->ActiveView() : nullptr;
}

ComPtr<IMap> HostControl::FocusMap() const
{
    return Get(ActiveView(), &IActiveView::get_FocusMap);
}

void HostControl::ShowDocument(Maps maps)
{
    const auto view = m_kind == zuvoHook::PageLayoutControl ? MakePageLayout(maps) : View::From(maps.front());
    m_maps.swap(maps);
    ShowView(view->Unknown());
}

void HostControl::ShowView(IUnknown* view)
{
    DropView();
    const auto flashMilliseconds = [this] { return m_settings.Number(HostSetting::FlashMilliseconds); };
    const auto presentIn3D = m_kind == zuvoHook::SceneControl ? PresentScene : PresentGlobe;
    m_presentation = m_showsGlobe ? presentIn3D(m_window.Handle(), As<IMap>(view), flashMilliseconds)
                                  : PresentFlatView(m_window.Handle(), view);
    m_layoutEvents.Connect(this, As<IPageLayout>(view));
    m_focusMapEvents.Connect(this, FocusMap());
    Shown()->Resize(ClientRect(m_window.Handle()));
}

void HostControl::DropView() noexcept
{
    m_layoutEvents.Disconnect();
    m_focusMapEvents.Disconnect();
    if (const auto presentation = std::move(m_presentation))
        presentation->Detach();
}

STDMETHODIMP HostControl::SetMaps(IArray* maps) noexcept
{
    return WhileOpen([&] {
        Maps given = ElementsOf<IMap>(maps);
        ThrowUnless(!given.empty() && std::ranges::all_of(given, Is<IViewAccess, ComPtr<IMap>>), E_INVALIDARG);
        ShowDocument(std::move(given));
        Announce(HookDocumentChanged);
    });
}

STDMETHODIMP HostControl::putref_FocusMap(IMap* map) noexcept
{
    return WhileOpen([&] {
        ThrowUnless(std::ranges::any_of(m_maps, [&](IMap* held) { return SameObject(held, map); }), E_INVALIDARG);
        if (m_kind == zuvoHook::PageLayoutControl)
        {
            Check(ActiveView()->putref_FocusMap(map));
        }
        else if (!SameObject(map, FocusMap()))
        {
            ShowView(map);
            Announce(HookFocusMapChanged);
            Announce(HookActiveViewChanged);
        }
    });
}

STDMETHODIMP HostControl::OnFocusMapEvent() noexcept
{
    return WhileOpen([&] {
        m_focusMapEvents.Connect(this, FocusMap());
        Announce(HookFocusMapChanged);
    });
}

STDMETHODIMP HostControl::OnViewUnitsEvent() noexcept
{
    return WhileOpen([&] { Announce(HookMapUnitsChanged); });
}

STDMETHODIMP HostControl::get_ActiveView(IActiveView** view) noexcept
{
    return Answer(view, [&] { return ActiveView(); });
}

STDMETHODIMP HostControl::get_FocusMap(IMap** map) noexcept
{
    return Answer(map, [&] { return FocusMap(); });
}

STDMETHODIMP HostControl::get_PageLayout(IPageLayout** layout) noexcept
{
    return Answer(layout, [&] { return As<IPageLayout>(ActiveView()); });
}

STDMETHODIMP HostControl::get_Maps(IArray** maps) noexcept
{
    return Answer(maps, [&] { return MakeArray(m_showsGlobe ? Maps() : m_maps); });
}

STDMETHODIMP HostControl::get_Scene(IScene** scene) noexcept
{
    return Answer(scene, [&] { return As<IScene>(ActiveView()); });
}

STDMETHODIMP HostControl::get_GlobeDisplay(IGlobeDisplay** display) noexcept
{
    return Answer(display, [&] { return m_presentation ? m_presentation->GlobeDisplay() : nullptr; });
}

STDMETHODIMP HostControl::get_Viewer(ISceneViewer** viewer) noexcept
{
    return Answer(viewer, [&] { return m_presentation ? m_presentation->Viewer() : nullptr; });
}

STDMETHODIMP HostControl::UpdateFocusMap(long x, long y) noexcept
{
    return WhileOpen([&] { Shown()->FocusAt({x, y}); });
}

STDMETHODIMP HostControl::AddCommand(ICommand* command) noexcept
{
    return WhileOpen([&] {
        ThrowUnless(command, E_POINTER);
        Check(command->OnCreate(this));
        if (m_open)
            m_commands.emplace_back(command);
    });
}

STDMETHODIMP HostControl::FindCommand(IUidValue* commandClass, IUnknown** command) noexcept
{
    return Answer(command, [&]() -> ComPtr<IUnknown> {
        const GUID wanted = Require(As<IUidGuid>(commandClass), &IUidGuid::GetGuid);
        for (const auto& candidate : m_commands)
        {
            if (Get(As<IClassID>(candidate), &IClassID::get_CLSID) == wanted)
                return As<IUnknown>(candidate);
        }
        const auto own = MakeLayerCommand(wanted, m_showsGlobe);
        if (own)
            Check(own->OnCreate(this));
        return own;
    });
}

STDMETHODIMP HostControl::get_CurrentTool(IUnknown** tool) noexcept
{
    return AnswerWith(tool, As<IUnknown>(m_tool));
}

STDMETHODIMP HostControl::putref_CurrentTool(IUnknown* tool) noexcept
{
    return WhileOpen([&] {
        const auto next = As<ITool>(tool);
        ThrowUnless(next || !tool, E_INVALIDARG);
        if (SameObject(next, m_tool))
            return S_OK;

        // No tool is current while the old one is asked, so that nothing it does can deactivate it again.
        if (const auto old = std::move(m_tool))
        {
            VARIANT_BOOL mayGo = VARIANT_TRUE;
            const bool refuses = SUCCEEDED(old->Deactivate(&mayGo)) && !mayGo;
            if (!m_open)
                return S_FALSE;
            if (refuses)
            {
                m_tool = old;
                return S_FALSE;
            }
        }
        m_tool = next;
        const auto command = As<ICommand>(next);
        return command ? command->OnClick() : S_OK;
    });
}

} // namespace zuvo::platform
