/*
 * Flickers a layer on a map in one of two ways, chosen by a flag of the view. An ordinary map gets
 * a timer that copies a stored picture without the layer over the window and then the display's
 * cache back. A dynamic map needs no picture: its frame events reach OnDynamicMapFrame, which
 * clips and unclips the live layer by the clock. Every click first ends the dynamic listening,
 * then stops or starts the flicker as a whole.
 */
#include "display_tools/map_flicker.h"

#include "display_tools/chosen_layer.h"
#include "display_tools/composer.h"
#include "resources/common_ids.h"

#include <cmath>

namespace zuvo
{
namespace
{

constexpr UINT_PTR FlickerTimerId = 220;

} // namespace

// Stands between the map and its owner. The map holds a reference to this object alone, and the
// pointer back to the owner is not counted, so the two cannot keep each other alive.
class CDynamicMapListener final : public ComObject<IDynamicMapEvents>
{
public:
    explicit CDynamicMapListener(CDynamicMapEvents* owner) noexcept : m_owner(owner) {}

    void ForgetOwner() noexcept { m_owner = nullptr; }

    STDMETHODIMP OnFrameStarted(IDynamicDisplay*, long) noexcept override
    {
        // Guard keeps exceptions of the owner from crossing the COM call.
        if (m_owner)
            Guard([&] { m_owner->OnDynamicMapFrame(); });
        return S_OK;
    }
    STDMETHODIMP OnFrameFinished(IDynamicDisplay*, long) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnLayerClipped(IDynamicDisplay*, ILayer*, IPolygon*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnLayerUnclipped(IDynamicDisplay*, ILayer*, IPolygon*) noexcept override { return E_NOTIMPL; }

private:
    CDynamicMapEvents* m_owner;
};

CDynamicMapEvents::CDynamicMapEvents() noexcept = default;

CDynamicMapEvents::~CDynamicMapEvents()
{
    StopListening();
}

void CDynamicMapEvents::ListenToFrames(IUnknown* map)
{
    StopListening();
    m_listener = Make<CDynamicMapListener>(this);
    // Advise comes last, so the listener is in place should a frame arrive at once.
    Check(m_connection.Advise(map, IidOf<IDynamicMapEvents>(), m_listener));
}

void CDynamicMapEvents::StopListening() noexcept
{
    // The owner is forgotten before the connection is cut, so a listener that the map still holds
    // does nothing on a late frame. It is safe to call this when nothing is connected to a
    // listener, as the null pointer skips the step.
    if (const auto listener = std::move(m_listener))
        listener->ForgetOwner();
    m_connection.Unadvise();
}

CControlsMapFlickerCommand::CControlsMapFlickerCommand()
    : ComObject(IDS_CATEGORY_MAP, L"KivraMapInquiry_Flicker", FlickerTimerId, L"ZUVO Flicker Map Property")
{
}

void CControlsMapFlickerCommand::FinalRelease() noexcept
{
    // The base lets go first; then the two connections that this class adds are cut, so neither
    // transform events nor frames reach an object on its way out.
    FlickerCommand::FinalRelease();
    m_transformEvents.Disconnect();
    StopDynamicFlicker();
}

STDMETHODIMP CControlsMapFlickerCommand::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        const auto layer = FlickerLayer();
        if (!Is<IMap>(m_hook.ActiveView()))
        {
            StopTimerFlicker();
            return false;
        }
        // Pictures of another layer are useless, and a timer flicker must not carry on with them.
        if (!m_picture.IsFor(layer))
        {
            StopTimerFlicker();
            m_picture.Free();
        }
        return layer && m_hook.HasPermission(Permission::LayerEffects);
    });
}

STDMETHODIMP CControlsMapFlickerCommand::OnCreate(IDispatch* hook) noexcept
{
    m_hook.putref_Hook(hook);
    Connect(Get(m_hook, &CHookHelper::get_HookHelperObject));
    return Guard([&] { OnHookHelperEvent(HookBound); });
}

void CControlsMapFlickerCommand::OnHookHelperEvent(long)
{
    // The old map's picture and frames go before the events are bound to the new map and its
    // display.
    ReleaseImages();
    StopDynamicFlicker();
    m_viewEvents.Connect(this, m_hook.FocusMap());
    m_transformEvents.Connect(this, Get(m_hook.FocusScreen(), &IDisplay::get_Transform));
}

STDMETHODIMP CControlsMapFlickerCommand::OnClick() noexcept
{
    StopDynamicFlicker();
    if (m_flickering)
    {
        Stop();
    }
    else if (IsViewFlagSet(Get(m_hook, &CHookHelper::get_ActivatedView)))
    {
        const auto map = m_hook.FocusMap();
        m_clip.Attach(map);
        // The phase starts before listening does, so that the first frame measures from this
        // click.
        m_phaseStart = m_clock.GetTimeSec(0);
        // The flag follows the outcome: if the map refuses the listener, the command does not
        // count as flickering.
        m_flickering = SUCCEEDED(Guard([&] { ListenToFrames(map); }));
    }
    else
    {
        BuildHiddenLayerImage();
        StartTimer();
    }
    return S_OK;
}

STDMETHODIMP CControlsMapFlickerCommand::ReleaseImages() noexcept
{
    m_picture.Free();
    return S_OK;
}

STDMETHODIMP CControlsMapFlickerCommand::OnViewContentsEvent() noexcept
{
    return m_picture.IsUpdating() ? S_OK : ReleaseImages();
}

HRESULT CControlsMapFlickerCommand::OnViewMoved() noexcept
{
    // A move stops the timer, while a mere change of contents only drops the picture and lets the
    // next showing rebuild it. Building the picture may itself raise events, which must do
    // neither.
    if (!m_picture.IsUpdating())
        StopTimerFlicker();
    return OnViewContentsEvent();
}

void CControlsMapFlickerCommand::StopTimerFlicker() noexcept
{
    // A dynamic flicker depends on no picture, so it outlives moves of the view.
    if (!IsViewFlagSet(m_hook.ActiveView()))
        Stop();
}

void CControlsMapFlickerCommand::StopDynamicFlicker() noexcept
{
    StopListening();
    m_clip.Detach();
}

void CControlsMapFlickerCommand::BuildHiddenLayerImage() noexcept
{
    Guard([&] { m_picture.Update(m_hook, FlickerLayer(), Scope()); });
}

void CControlsMapFlickerCommand::ShowHiddenLayerImage(long rate)
{
    BuildHiddenLayerImage();
    const auto display = m_hook.FocusScreen();
    HWND window = Get(display, &IScreenDisplay::get_hWnd);
    HDC normalView = Get(display, &IScreenDisplay::get_CacheDC, DisplayCache::LastDrawing);
    // This showing is skipped when the window, the cache or the picture is missing.
    if (!window || !normalView || !m_picture.Get())
        return;

    const RECT frame = DeviceFrameOf(display);
    const RECT area{0, 0, frame.right, frame.bottom};
    CopyArea(ClientDC(window), m_picture.Get(), area);
    HoldPicture(rate);
    // The cache still holds the map with its layer, so it comes back without a redraw.
    CopyArea(ClientDC(window), normalView, area);
}

void CControlsMapFlickerCommand::OnDynamicMapFrame()
{
    constexpr double MillisecondsPerSecond = 1000;
    const double now = m_clock.GetTimeSec(0);
    // One flicker has two phases, so a rate of 1000 gives 500 milliseconds each.
    const long phaseLength = FlickerRate() / 2;
    // Whole milliseconds are compared: with a phase of 500, an elapsed 500.9 becomes 500 and
    // stays, while 501.2 becomes 501 and switches. The frame that switches leaves the clip alone;
    // the next one applies the new phase.
    if (m_flickering && std::trunc((now - m_phaseStart) * MillisecondsPerSecond) > phaseLength)
    {
        m_clippedPhase = !m_clippedPhase;
        m_phaseStart = now;
    }
    else if (!m_flickering || !m_clippedPhase)
    {
        m_clip.Unclip();
    }
    else if (const auto layer = FlickerLayer())
    {
        m_clip.Clip(layer, DeviceFrameOf(m_hook.FocusScreen()));
    }
}

} // namespace zuvo
