/*
 * Declares the map's swipe tool, which carries out its base's gesture with a stored picture or, on
 * a dynamic map, a clip.
 */
#pragma once

#include "display_tools/dynamic_clip.h"
#include "display_tools/map_picture.h"
#include "display_tools/swipe_gesture.h"
#include "module/class_identity.h"

namespace zuvo
{

class CQVSwipe final : public ComObject<SwipeGesture, TransformEventsSink, ClassIDImplT<CLSID_ControlsMapSwipeTool>>
{
public:
    CQVSwipe();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP ReleaseImages() noexcept override;

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    STDMETHODIMP OnViewRefreshedEvent(IActiveView*, long phases, VARIANT, IEnvelope*) noexcept override;
    // The picture shows one extent only, so panning or zooming makes it stale.
    STDMETHODIMP OnVisibleBoundsEvent(IDisplayTransform*) noexcept override { return OnViewContentsEvent(); }

private:
    // Disconnects the transform events, which the base knows nothing of, after the base has
    // released its own share.
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;

    bool StartSwipe(POINT cursor) override;
    void DrawSwipe(POINT cursor) override;
    HRESULT RestoreView() override;
    HRESULT UpdateDirection(POINT cursor) override;

    EventConnection<ITransformEvents> m_transformEvents;
    MapPicture m_picture;
    // Attached only while a dynamic map is swiped; ordinary maps use m_picture instead.
    DynamicClip m_clip;
};

} // namespace zuvo
