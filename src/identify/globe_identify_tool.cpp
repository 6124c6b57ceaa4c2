/*
 * Connects the globe identify tool with its hook, the mouse and the results window. `ConnectHook`
 * takes the map from the hook's globe and drops earlier results, both at creation and on later
 * hook events. A left press that nobody else takes leads to `Identify`, which opens the window if
 * needed, fetches the chosen layers, runs the pick and shows the outcome. The pick reads those
 * layers through `Next`, so they must be in place, with the position reset, before the run begins.
 */
#include "identify/globe_identify_tool.h"

#include "platform/credits.h"
#include "platform/globe_loading.h"
#include "resources/common_ids.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

ComPtr<IBasicMap> MapOf(IGlobeDisplay* display) noexcept
{
    return As<IBasicMap>(Get(display, &IGlobeDisplay::get_Globe));
}

// A pick would have to wait for a service that is still being read.
bool HasBlockingLayer(IGlobeDisplay* display)
{
    // With nothing outstanding no layer can block, and the walk over the layers is spared.
    if (Get(As<IGlobeLoading>(display), &IGlobeLoading::get_Outstanding) <= 0)
        return false;
    return std::ranges::any_of(
        LayersIn(Get(MapOf(display), &IBasicMap::get_Layers, nullptr, VARIANT_TRUE)),
        [](ILayer* layer) { return IsMapServiceLayer(layer) && Get(layer, &ILayer::get_Visible); });
}

} // namespace

CControlsGlobeIdentifyTool::CControlsGlobeIdentifyTool()
    : ComObject(IDS_GLOBE_IDENTIFY, IDS_GLOBE_IDENTIFY_MESSAGE, IDS_CATEGORY_GLOBE, L"KivraGlobeInquiry_Identify")
{
}

STDMETHODIMP CControlsGlobeIdentifyTool::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] { return UsableDisplay() && m_hook.HasPermission(Permission::Identify); });
}

STDMETHODIMP CControlsGlobeIdentifyTool::OnCreate(IDispatch* hook) noexcept
{
    Guard([&] {
        m_hook.putref_GlobeHook(hook);
        m_window.SetHook(m_hook);
        Connect(Get(m_hook, &CHookHelper::get_GlobeHookHelperObject));

        // Without a tracker a run can merely not be stopped.
        Guard([&] { CreateTracker(); });
        ConnectHook();
    });
    return S_OK;
}

STDMETHODIMP CControlsGlobeIdentifyTool::OnMouseDown(long button, long shift, long x, long y) noexcept
{
    // The host is called several times from here on, and may let go of the tool in any of the calls.
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] {
        if (button != LeftButton || !UsableDisplay())
            return;
        m_pressed = true;
        UpdateCursor();
        // When the press is taken here, `m_pressed` stays set until `OnMouseUp` clears it.
        if (OfferPress(x, y))
            return;

        // From here on the press is dealt with inside this call, so the flag is cleared at its
        // end, even when `Identify` throws.
        const ScopeExit release([&] { m_pressed = false; });
        // Any modifier key keeps the earlier results, and the new ones are added to them.
        m_keepResults = shift != NoShiftKey;
        Identify({x, y});
    });
}

STDMETHODIMP CControlsGlobeIdentifyTool::OnMouseUp(long, long, long, long) noexcept
{
    m_pressed = false;
    return S_OK;
}

STDMETHODIMP CControlsGlobeIdentifyTool::Next(ILayer** layer) noexcept
{
    if (!layer)
        return E_POINTER;
    *layer = nullptr;
    // S_FALSE with a null layer tells the caller that the enumeration is over.
    return m_position < m_layers.size() ? AnswerWith(layer, m_layers[m_position++]) : S_FALSE;
}

STDMETHODIMP CControlsGlobeIdentifyTool::Reset() noexcept
{
    m_position = 0;
    return S_OK;
}

ComPtr<IGlobeDisplay> CControlsGlobeIdentifyTool::UsableDisplay() const
{
    const auto display = Get(m_hook, &CHookHelper::get_GlobeDisplay);
    return HasBlockingLayer(display) ? nullptr : display;
}

void CControlsGlobeIdentifyTool::ConnectHook()
{
    const auto display = Get(m_hook, &CHookHelper::get_GlobeDisplay);
    if (!display)
        return;
    m_window.ReleaseMap();
    EmptyResults();
    // Hook events can arrive while the globe is still the same; the view events are connected
    // again only for another map.
    if (const auto map = MapOf(display); !SameObject(map, m_globeMap))
    {
        m_globeMap = map;
        m_viewEvents.Connect(this, map);
    }
    m_window.SetFocusMap(m_globeMap);
}

void CControlsGlobeIdentifyTool::ShowResultsWindowEx(VARIANT_BOOL show, bool flash, bool locateFromRow,
                                                     bool resetStatus)
{
    // The showing is offered first. If the offer is taken, the tool's own window is still created,
    // but stays hidden.
    const bool visible = show != VARIANT_FALSE && !OfferShowing(show);
    CreateResultsWindow(m_hook.IsDrovik() ? m_hook.OwnerWindow() : GetActiveWindow());
    SetWindowVisible(visible, resetStatus);

    // `Close` takes the globe from the window.
    m_window.SetFocusMap(m_globeMap);
    m_window.ShowResults(ComPtr(m_results), flash, locateFromRow);
}

void CControlsGlobeIdentifyTool::Identify(POINT pixel)
{
    const bool keepResults = m_keepResults;
    // Noted before the window is shown, because the started event further down depends on how
    // things stood at the click.
    const bool opensWindow = !m_window.IsVisible();
    if (opensWindow)
        ShowResultsWindowEx(VARIANT_TRUE, false, false, true);
    if (!keepResults)
        ClearResults();

    m_layers = m_window.GetLayersToIdentify();
    // An earlier pick may have left the position at the end, and `Next` would then give no layers.
    Reset();
    const WaitCursor waiting;
    if (opensWindow)
        FireIdentifyStarted();
    // An exception becomes a failure code here, so that the finished event is still fired and the
    // window still shown.
    const HRESULT result = Guard([&] { return IdentifyRun(keepResults, pixel); });
    FireIdentifyFinished();
    // The layers belong to one click; with none left, `Next` answers S_FALSE.
    m_layers = {};

    // Flashes only when something was found; S_FALSE and failures bring up the window without it.
    ShowResultsWindowEx(VARIANT_TRUE, result == S_OK, false, false);
    FocusResultsWindow();
}

} // namespace zuvo
