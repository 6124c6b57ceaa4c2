/*
 * Handles the mouse and keyboard for identifying on a flat map and keeps the tool tied to the map
 * in focus. A press stores its pixel and map point, moves stretch a rubber band, and the release
 * hands both corners to Identify unless the host takes the action. TrackFocusMap is the one place
 * where m_map, the event connections and the window's map are changed together; hook events, a
 * lens and showing the window all lead there.
 */
#include "identify/map_identify_tool.h"

#include "common/helpers.h"
#include "identify/identify_helpers.h"
#include "resources/common_ids.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{

CQVIdentifyTool::CQVIdentifyTool()
    : ComObject(IDS_IDENTIFY, IDS_IDENTIFY_MESSAGE, IDS_CATEGORY_MAP, L"KivraMapInquiry_Identify")
{
}

void CQVIdentifyTool::FinalRelease() noexcept
{
    m_mapEvents.Disconnect();
    m_transformEvents.Disconnect();
    IdentifyToolBase::FinalRelease();
}

STDMETHODIMP CQVIdentifyTool::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] { return m_hook.FocusMap() && m_hook.HasPermission(Permission::Identify); });
}

STDMETHODIMP CQVIdentifyTool::OnCreate(IDispatch* hook) noexcept
{
    return Guard([&] {
        m_hook.putref_Hook(hook);
        m_window.SetHook(m_hook);
        Connect(Get(m_hook, &CHookHelper::get_HookHelperObject));
        // One tracker serves the tool even if OnCreate is called again with another hook.
        if (!m_tracker)
            CreateTracker();
    });
}

STDMETHODIMP CQVIdentifyTool::OnMouseDown(long button, long shift, long x, long y) noexcept
{
    if (button != LeftButton)
        return S_FALSE;
    return Guard([&] {
        // Reset before the press is offered, so when a viewer takes it the matching release finds
        // m_pressed false and does nothing.
        m_pressed = false;
        m_rubberBand.Reset();
        m_pressPixel = {x, y};
        if (OfferPress(x, y))
            return S_OK;

        m_keepResults = shift != NoShiftKey;
        // May move the focus to another map, which comes back through OnHookHelperEvent, so m_map
        // is read after this call.
        m_hook.UpdateFocusMap(x, y);
        if (!m_map)
            return S_FALSE;
        m_pressPoint = ShowLocation(m_map, m_pressPixel);
        // With the capture, moves and the release arrive even when the pointer leaves the window.
        // EndPress gives it back.
        if (HWND window = DisplayWindow())
            SetCapture(window);
        m_pressed = true;
        return S_OK;
    });
}

STDMETHODIMP CQVIdentifyTool::OnMouseMove(long button, long shift, long x, long y) noexcept
{
    m_keepResults = shift != NoShiftKey;
    if (button != LeftButton || !m_pressed || !m_map)
        return S_OK;
    return Guard([&] {
        // Made at the first move, so a plain click draws no band.
        if (!m_rubberBand)
        {
            m_rubberBand = Create<IRubberBand>(CLSID_RectangleFeedback);
            m_rubberBand->putref_Display(m_hook.AppDisplay());
            m_rubberBand->Start(m_pressPoint);
        }
        // Holds the band through the calls below, should EndPress clear the member meanwhile.
        const auto band = m_rubberBand;
        band->MoveTo(ShowLocation(m_map, {x, y}));
    });
}

STDMETHODIMP CQVIdentifyTool::OnMouseUp(long button, long shift, long x, long y) noexcept
{
    if (button != LeftButton || !m_pressed)
        return S_OK;
    // Comes before the early returns and the host calls, so no way out leaves the capture or the
    // band behind.
    EndPress();
    if (!m_map)
        return S_OK;
    m_keepResults = shift != NoShiftKey;

    // The host is called several times from here on, and may let go of the tool in any of the calls.
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] {
        if (FocusLensMap())
            TrackFocusMap();
        // Read after the lens has been tracked, and held so that the run keeps its map even if the
        // host changes the focus while the action is offered.
        const auto map = m_map;
        if (m_hook.OfferAction(HostAction::Identify, MakePointOrRectArray(m_pressPixel.x, m_pressPixel.y, x, y)))
            return S_OK;
        if (!map)
            return S_FALSE;

        // A missing window is created and filled by the full path; an existing hidden one just
        // needs to be shown, since Identify fills it afterwards.
        if (!m_window.Handle())
            ShowResultsWindowEx(VARIANT_TRUE, false, false, true);
        else if (!m_window.IsVisible())
            ShowWindow(m_window.Handle(), SW_SHOW);
        m_window.SetFocusMap(m_map);
        return Identify(map, {x, y});
    });
}

STDMETHODIMP CQVIdentifyTool::OnKeyDown(long key, long shift) noexcept
{
    // The release that follows finds no press, so no run starts.
    if (m_pressed && key == VK_ESCAPE)
        EndPress();
    return IdentifyToolBase::OnKeyDown(key, shift);
}

STDMETHODIMP CQVIdentifyTool::ClearResults() noexcept
{
    return Guard([&] {
        m_window.Status().SetStatusPart(StatusPart::Outcome, {});
        m_window.Status().SetIdentifiedCount(0);
        return IdentifyToolBase::ClearResults();
    });
}

STDMETHODIMP CQVIdentifyTool::RefreshResultsWindow() noexcept
{
    // Passes on the present visibility, so a refresh does not bring up a hidden window.
    return m_window.Handle() ? ShowResultsWindow(ToVariantBool(m_window.IsVisible()), VARIANT_FALSE, VARIANT_TRUE)
                             : S_OK;
}

STDMETHODIMP CQVIdentifyTool::OnViewUnitsEvent() noexcept
{
    return Guard([&] { m_window.UpdatePaneUnits(); });
}

void CQVIdentifyTool::OnHookHelperEvent(long code)
{
    constexpr long WithinDocument[] = {HookFocusMapChanged,    HookActiveViewChanged, HookSettingsChanged,
                                       HookPermissionsChanged, HookViewerChanged,     HookWindowChanged};
    // The listed codes leave raster viewers open; any other code closes them. The map is tracked
    // in both cases.
    if (std::ranges::count(WithinDocument, code) == 0)
        m_window.CloseRasterViewers();
    TrackFocusMap();
}

// A host that shows a lens over its view names the lens's map in a property of the window.
ComPtr<IMap> CQVIdentifyTool::FocusLensMap() const noexcept
{
    // The property holds a bare pointer, and the returned ComPtr adds its own reference. Without
    // the property the answer is null, and TrackFocusMap falls back on the hook's map.
    return static_cast<IMap*>(GetPropW(DisplayWindow(), L"ZUVO Focus Lens Map"));
}

void CQVIdentifyTool::TrackFocusMap()
{
    ComPtr<IMap> map = FocusLensMap();
    if (!map)
        map = m_hook.FocusMap();
    if (!SameObject(map, m_map))
    {
        const auto view = As<IActiveView>(map);
        m_viewEvents.Connect(this, view);
        m_mapEvents.Connect(this, view);
        m_window.ReleaseMap();
        m_window.Status().SetIdentifiedCount(0);
        m_window.Status().SetStatusPart(StatusPart::Outcome, {});

        // Results that a host has handed in before the first map are meant for that map.
        if (std::exchange(m_map, map))
            EmptyResults();
    }

    // Also for the same map: `Close` takes it from the window alone.
    m_window.SetFocusMap(map);
    // Compared apart from the map, because the same map can come with another transform.
    if (const auto transform = TransformOf(map); !SameObject(transform, m_transformEvents.Source()))
        m_transformEvents.Connect(this, transform);
}

void CQVIdentifyTool::ShowResultsWindowEx(VARIANT_BOOL show, bool flash, bool locateFromRow, bool resetStatus)
{
    const bool visible = show != VARIANT_FALSE && !OfferShowing(show);
    // No window is created merely to be hidden.
    if (!visible && !m_window.Handle())
        return;
    CreateResultsWindow(GetActiveWindow());
    SetWindowVisible(visible, resetStatus);
    // Precedes ShowResults, so the window knows its map when the results arrive. On a change of
    // map this also empties the old map's results.
    TrackFocusMap();
    // The copy keeps the collection alive during the call, even if m_results is replaced
    // meanwhile.
    m_window.ShowResults(ComPtr(m_results), flash, locateFromRow);
}

ComPtr<IPoint> CQVIdentifyTool::ShowLocation(IMap* map, POINT pixel)
{
    const auto point = MapPointAt(m_hook.AppDisplay(), pixel.x, pixel.y, Get(map, &IBasicMap::get_SpatialReference));
    m_window.Pane().SetLocation(point);
    return point;
}

void CQVIdentifyTool::EndPress() noexcept
{
    m_pressed = false;
    // Moved out before Stop, so a call that comes back in finds no band to stop twice.
    if (const ComPtr<IRubberBand> band = std::move(m_rubberBand))
        band->Stop(nullptr);
    // The capture is released only if the display window still holds it, so that of another window
    // is left alone.
    if (HWND window = DisplayWindow(); window && GetCapture() == window)
        ReleaseCapture();
}

} // namespace zuvo
