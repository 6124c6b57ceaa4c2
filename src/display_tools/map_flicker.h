/*
 * Declares the map's flicker command and the small base that brings it a dynamic map's frames. The
 * command is a sink for view and transform events, which make its picture stale, and it keeps
 * separate state for the timed and the dynamic flicker.
 */
#pragma once

#include "display_tools/dynamic_clip.h"
#include "display_tools/flicker_command.h"
#include "display_tools/map_picture.h"
#include "module/class_identity.h"
#include "zuvoControls/helpers.h"

namespace zuvo
{

class CDynamicMapListener;

// A base through which an object hears a dynamic map's frames, without being kept alive by the map.
class CDynamicMapEvents : NonCopyable
{
public:
    virtual void OnDynamicMapFrame() = 0;

protected:
    // Both are defined where CDynamicMapListener is complete, since the pointer to it must be able
    // to release it.
    CDynamicMapEvents() noexcept;
    // Protected and not virtual: nobody can delete an object through this base.
    ~CDynamicMapEvents();

    void ListenToFrames(IUnknown* map);
    void StopListening() noexcept;

private:
    ComPtr<CDynamicMapListener> m_listener;
    AdvisedConnection m_connection;
};

class CControlsMapFlickerCommand final
    : public ComObject<FlickerCommand, TransformEventsSink, ClassIDImplT<CLSID_ControlsMapFlickerCommand>>,
      public CDynamicMapEvents
{
public:
    CControlsMapFlickerCommand();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;
    STDMETHODIMP ReleaseImages() noexcept override;

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    // Each transform event may alter what the window shows, so all of them are handled alike.
    STDMETHODIMP OnSystemEvent(IDisplayTransform*) noexcept override { return OnViewMoved(); }
    STDMETHODIMP OnResolutionEvent(IDisplayTransform*) noexcept override { return OnViewMoved(); }
    STDMETHODIMP OnVisibleBoundsEvent(IDisplayTransform*) noexcept override { return OnViewMoved(); }
    STDMETHODIMP OnDeviceFrameEvent(IDisplayTransform*) noexcept override { return OnViewMoved(); }
    STDMETHODIMP OnScaleEvent(IDisplayTransform*) noexcept override { return OnViewMoved(); }

private:
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;
    void OnDynamicMapFrame() override;
    void ShowHiddenLayerImage(long rate) override;

    HRESULT OnViewMoved() noexcept;
    void StopTimerFlicker() noexcept;
    // Ends the listening and the clip but leaves m_flickering as it is; OnClick relies on that to
    // tell a stop from a start.
    void StopDynamicFlicker() noexcept;
    void BuildHiddenLayerImage() noexcept;

    EventConnection<ITransformEvents> m_transformEvents;
    MapPicture m_picture;

    DynamicClip m_clip;
    CHighFrequencyTimer m_clock;
    // In seconds, as m_clock gives them.
    double m_phaseStart = 0;
    // Starts as true, so the first dynamic flicker begins by clipping the layer and the user sees
    // an effect at once.
    bool m_clippedPhase = true;
};

} // namespace zuvo
