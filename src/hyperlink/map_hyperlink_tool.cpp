/*
 * Runs the map tool that marks linked features, shows their links in a tip and opens them on a
 * click. OnClick activates it: it creates the overlay, connects the events and fills m_hits and
 * the marks together. View events fill both again while the tool is active, and the mouse methods
 * test the cached hits instead of searching the layers. Rest undoes the activation, and both
 * deactivation and a change of settings pass through it.
 */
#include "hyperlink/map_hyperlink_tool.h"

#include "common/helpers.h"
#include "hyperlink/hyperlink_dialog.h"
#include "hyperlink/hyperlink_search.h"
#include "hyperlink/layer_links.h"
#include "module/module.h"
#include "platform/selection_settings.h"
#include "resources/common_ids.h"
#include "resources/hyperlink_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

constexpr UINT_PTR HoverTimerId = 101;
constexpr POINT TipOffset{10, 20};
constexpr double MarkMargin = 12; // how far a mark may reach beyond its shape, in points

struct HoverDelay
{
    Timer timer;
    // Only compared with the tool that asks to stop the delay.
    const CQVHyperlink* owner = nullptr;
};

// One for the whole module, whichever view it waits on: the tool that starts it takes it from any other.
HoverDelay& PendingHover() noexcept
{
    static HoverDelay pending;
    return pending;
}

POINT LastMessagePosition(HWND window) noexcept
{
    // The position is in screen coordinates. The macros keep the sign, which matters on a monitor
    // to the left of or above the primary one, where coordinates are negative.
    const DWORD position = GetMessagePos();
    POINT pixel{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    MapWindowPoints(HWND_DESKTOP, window, &pixel, 1);
    return pixel;
}

} // namespace

CQVHyperlink::CQVHyperlink()
    : ComObject(ResourceInstance(), 0, IDP_HYPERLINK, IDS_MAP_HYPERLINK, IDS_MAP_HYPERLINK, IDS_MAP_HYPERLINK_MESSAGE,
                IDS_CATEGORY_MAP, L"KivraMapInquiry_Hyperlink")
{
}

void CQVHyperlink::FinalRelease() noexcept
{
    Disconnect();
    // Also stops a pending hover timer, whose callback holds a plain pointer to this object.
    Rest();
}

STDMETHODIMP CQVHyperlink::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto map = m_hook.FocusMap();
        if (!map || !m_hook.HasPermission(Permission::Hyperlink))
            return false;
        // An active tool stays enabled even if the last link goes away, and the search through the
        // layers is spared.
        return m_active ||
               (Require(map, &IBasicMap::get_LayerCount) > 0 && std::ranges::any_of(LayersOf(map), HasHyperlinks));
    });
}

STDMETHODIMP CQVHyperlink::OnCreate(IDispatch* hook) noexcept
{
    // Must come first, for the settings are read through the hook.
    m_hook.putref_Hook(hook);
    ReloadTipSettings();
    Connect(Get(m_hook, &CHookHelper::get_HookHelperObject));
    return S_OK;
}

STDMETHODIMP CQVHyperlink::OnClick() noexcept
{
    return Guard([&] {
        const auto view = m_hook.ActiveView();
        if (!Get(view, &IActiveView::get_IsActive))
            return;

        // A second click starts afresh: the previous overlay and its event connections go before
        // new ones are made.
        RemoveElementLayer();
        m_layer = Make<CQVHyperlinkLayer>();
        // Set before the hits are collected, because DrawHyperlinkSymbols does nothing for an
        // inactive tool.
        m_active = true;
        m_mapEvents.Connect(this, m_hook.FocusMap());
        m_layoutEvents.Connect(this, Get(m_hook, &CHookHelper::get_PageLayout));
        DrawHyperlinkSymbols();

        // Remembered so that the overlay is later removed from the map that got it, even if the
        // focus map has changed by then.
        m_markedMap = Get(view, &IActiveView::get_FocusMap);
        if (m_markedMap)
            m_markedMap->AddOverlay(m_layer);
        RefreshElementLayer();
    });
}

STDMETHODIMP CQVHyperlink::Deactivate(VARIANT_BOOL* mayDeactivate) noexcept
{
    return Answer(mayDeactivate, [&] {
        ReloadTipSettings();
        return true;
    });
}

// More than a reload: Rest ends the tool's activity, so a caller that wants it to go on has to
// call OnClick again, as OnHookHelperEvent does.
STDMETHODIMP CQVHyperlink::ReloadTipSettings() noexcept
{
    m_tipDelay = m_hook.get_LongSetting(L"HyperLinkTipDelay");
    m_tip.SetFading(m_hook.get_BoolSetting(L"UseTransparentTips"));
    Rest();
    return S_OK;
}

void CQVHyperlink::OnHookHelperEvent(long)
{
    // Keeps the tool alive through the event, in case its handling drops the last other reference.
    const ComPtr<CQVHyperlink> self = this;
    // Read before the reload, which clears m_active.
    const bool wasActive = m_active;
    ReloadTipSettings();
    if (wasActive)
        OnClick();
}

void CQVHyperlink::Rest() noexcept
{
    HideTip();
    m_tip.Reset();
    m_symbols = {};
    RemoveElementLayer();
}

// Leaves the tool inactive and deaf before the view is refreshed, which would otherwise fill the hits again.
void CQVHyperlink::RemoveElementLayer() noexcept
{
    m_active = false;
    m_mapEvents.Disconnect();
    m_layoutEvents.Disconnect();
    ReleaseHits();

    // Both members are emptied before the map is called, so that a nested call finds nothing left
    // to remove.
    const auto layer = std::move(m_layer);
    const auto map = std::move(m_markedMap);
    // Should the view draw before the removal is complete, the layer draws nothing.
    if (layer)
        layer->put_Visible(VARIANT_FALSE);
    if (layer && map)
    {
        map->RemoveOverlay(layer);
        RefreshView(As<IActiveView>(map), DrawPhaseLayers);
    }
}

void CQVHyperlink::RefreshElementLayer() const noexcept
{
    if (const auto view = As<IActiveView>(m_markedMap))
        view->Refresh(DrawPhaseLayers, As<ILayer>(m_layer), nullptr, MarkMargin);
}

STDMETHODIMP CQVHyperlink::OnViewContentsEvent() noexcept
{
    if (m_active)
    {
        Guard([&] { DrawHyperlinkSymbols(); });
        RefreshElementLayer();
    }
    return S_OK;
}

// The hits depend on the visible area, so they are collected again when the layers are redrawn. No
// refresh is asked for here, unlike in OnViewContentsEvent, since a refresh can itself lead back
// to this event.
STDMETHODIMP CQVHyperlink::OnViewRefreshedEvent(IActiveView*, long phases, VARIANT, IEnvelope*) noexcept
{
    if (m_active && (phases & DrawPhaseLayers))
    {
        ReleaseHits();
        HideTip();
        Guard([&] { DrawHyperlinkSymbols(); });
    }
    return S_OK;
}

void CQVHyperlink::DrawHyperlinkSymbols()
{
    const auto screen = m_hook.FocusScreen();
    if (!m_active || !screen || !Get(m_hook.ActiveView(), &IActiveView::get_IsActive))
        return;
    const WaitCursor wait;
    m_symbols.Update(m_hook);
    FindHyperlinks(screen);
}

void CQVHyperlink::FindHyperlinks(IScreenDisplay* screen)
{
    ReleaseHits();
    // Holds the layer during the collection, so that it can still take the marks below if m_layer
    // is cleared meanwhile.
    const auto layer = m_layer;
    m_hits =
        CollectHyperlinks(Get(m_hook.ActiveView(), &IActiveView::get_FocusMap),
                          Get(Get(screen, &IDisplay::get_Transform), &IDisplayTransform::get_VisibleBounds),
                          Get(m_hook, &CHookHelper::get_HyperlinkBase), m_hook.get_LongSetting(L"HyperlinkCacheSize"));

    HyperlinkGraphics graphics;
    for (const HyperlinkHit& hit : m_hits)
        m_symbols.CreateHyperlinkGraphic(hit.geometry, graphics);
    // Later elements are drawn over earlier ones. With the fills first and the markers last, a
    // point inside a marked polygon stays visible.
    for (const auto* bottomUp : {&graphics.fills, &graphics.lines, &graphics.markers})
    {
        for (const auto& element : *bottomUp)
            layer->AddElement(element);
    }
}

// The hits and their marks go together; otherwise the view would show marks that no longer answer
// to the mouse.
void CQVHyperlink::ReleaseHits() noexcept
{
    m_hits = HyperlinkHitArray();
    if (m_layer)
        m_layer->RemoveAllElements();
}

STDMETHODIMP CQVHyperlink::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return Answer(cursor, [&] {
        // On a page, the hand and idle cursors appear only over the focus map, the one whose links
        // are collected.
        if (!IsOverFocusMap(LastMessagePosition(ViewWindow())))
            return ToOleHandle(LoadCursorW(nullptr, IDC_ARROW));
        return ToOleHandle(ResourceCursor(m_overLink ? IDCUR_HYPERLINK_HAND : IDCUR_HYPERLINK_IDLE));
    });
}

STDMETHODIMP CQVHyperlink::OnMouseDown(long button, long, long x, long y) noexcept
{
    if (button != LeftButton)
        return S_OK;
    if (!m_active)
        return E_FAIL;
    return Guard([&] {
        // The host may drop the tool while a dialog is open.
        const ComPtr<CQVHyperlink> self = this;
        // Comes before the screen is fetched, since the click may change which map has the focus.
        m_hook.UpdateFocusMap(x, y);
        const auto screen = m_hook.FocusScreen();
        if (!screen)
            return S_FALSE;

        const long tolerance =
            Get(TryCreate<ISelectionSettings>(CLSID_SelectionSettings), &ISelectionSettings::get_ClickTolerance);
        // A list of its own, so that it stays intact if a dialog is open while m_hits is refilled.
        const HyperlinkHitArray matches = HitsNear(m_hits, screen, {x, y}, tolerance);
        if (matches.size() > 1)
            HideTip(); // which the chooser would open under
        LaunchOrChoose(m_hook, matches, ViewWindow());
        m_overLink = false;
        return S_OK;
    });
}

STDMETHODIMP CQVHyperlink::OnMouseMove(long, long, long x, long y) noexcept
{
    return Guard([&] {
        const HWND window = m_active ? ViewWindow() : nullptr;
        if (!window)
            return;
        HoverDelay& pending = PendingHover();
        pending.owner = this;
        // Each move starts the delay again with the new position, so the tip waits until the mouse
        // rests. A negative setting counts as 0.
        pending.timer.Start(window, HoverTimerId, std::max(m_tipDelay, 0L), [this, x, y] { ShowHoverTip({x, y}); });
    });
}

STDMETHODIMP CQVHyperlink::OnContextMenu(long, long, VARIANT_BOOL* handled) noexcept
{
    return handled ? E_NOTIMPL : E_POINTER;
}

// Gives the tip text for the pixel, or nothing when the mouse is off the focus map or no link is
// near.
std::optional<std::wstring> CQVHyperlink::BuildSearchArea(POINT pixel) const
{
    if (!IsOverFocusMap(pixel))
        return std::nullopt;
    const HyperlinkHitArray matches =
        HitsNear(m_hits, m_hook.FocusScreen(), pixel, m_hook.get_LongSetting(L"HyperlinkSearchTolerance"));
    return matches.empty() ? std::nullopt : std::optional(TipTextOf(matches));
}

void CQVHyperlink::StopHoverDelay() const noexcept
{
    // A tool that comes to rest must not stop a delay that another tool has started since.
    if (HoverDelay& pending = PendingHover(); pending.owner == this)
    {
        pending.timer.Stop();
        pending.owner = nullptr;
    }
}

void CQVHyperlink::ShowHoverTip(POINT mouse)
{
    // The timer would otherwise go on firing; one rest of the mouse asks for one tip.
    StopHoverDelay();
    const auto text = BuildSearchArea(mouse);
    if (!text)
    {
        HideTip();
        return;
    }
    m_overLink = true;
    // Set at once, because a resting mouse sends no move that would ask for the cursor. m_overLink
    // makes get_Cursor keep the hand afterwards.
    SetCursor(ResourceCursor(IDCUR_HYPERLINK_HAND));
    m_tip.SetText(ViewWindow(), *text);
    m_tip.Show(ViewWindow(), mouse.x + TipOffset.x, mouse.y + TipOffset.y);
}

void CQVHyperlink::HideTip() noexcept
{
    StopHoverDelay();
    m_overLink = false;
    m_tip.Hide();
}

// Outside a page layout the view shows a single map and the answer is always true. On a page, the
// map under the pixel must be the same object as the focus map.
bool CQVHyperlink::IsOverFocusMap(POINT pixel) const
{
    const auto view = m_hook.ActiveView();
    if (!Is<IPageLayout>(view))
        return true;
    const auto onPage = MapPointAt(Get(view, &IActiveView::get_ScreenDisplay), pixel.x, pixel.y);
    const auto map = Get(view, &IActiveView::get_MapAt, onPage);
    return map && SameObject(map, Get(view, &IActiveView::get_FocusMap));
}

HWND CQVHyperlink::ViewWindow() const noexcept
{
    // Null when there is no view or screen, in which case OnMouseMove starts no delay.
    return Get(Get(m_hook.ActiveView(), &IActiveView::get_ScreenDisplay), &IScreenDisplay::get_hWnd);
}

} // namespace zuvo
