/*
 * Declares the globe's swipe tool, which fills in the steps of its base's gesture with globe
 * pictures.
 */
#pragma once

#include "display_tools/globe_snapshots.h"
#include "display_tools/swipe_gesture.h"
#include "module/class_identity.h"

namespace zuvo
{

class CControlsGlobeSwipeTool final : public ComObject<SwipeGesture, ClassIDImplT<CLSID_ControlsGlobeSwipeTool>>
{
public:
    CControlsGlobeSwipeTool();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP ReleaseImages() noexcept override;

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    // A new focus map makes the pictures as stale as changed contents do.
    STDMETHODIMP OnFocusMapEvent() noexcept override { return OnViewContentsEvent(); }

private:
    void OnHookHelperEvent(long code) override;

    bool StartSwipe(POINT cursor) override;
    void DrawSwipe(POINT cursor) override;
    HRESULT RestoreView() override;
    // Chooses the viewport edge nearest to the cursor. Without a display the former direction
    // stays and the result is still S_OK.
    HRESULT UpdateDirection(POINT cursor) override;

    ComPtr<IGlobeDisplay> Display() const noexcept { return Get(m_hook, &CHookHelper::get_GlobeDisplay); }

    GlobeSnapshots m_snapshots;
};

} // namespace zuvo
