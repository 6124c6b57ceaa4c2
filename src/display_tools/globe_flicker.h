/*
 * Declares the globe's flicker command, which adds a pair of globe pictures to the timing of its
 * base.
 */
#pragma once

#include "display_tools/flicker_command.h"
#include "display_tools/globe_snapshots.h"
#include "module/class_identity.h"

namespace zuvo
{

class CControlsGlobeFlickerCommand final
    : public ComObject<FlickerCommand, ClassIDImplT<CLSID_ControlsGlobeFlickerCommand>>
{
public:
    CControlsGlobeFlickerCommand();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

    // On a globe this also ends the flicker.
    STDMETHODIMP ReleaseImages() noexcept override;

    // Events raised while the pictures are being taken are ignored; any other makes them stale and
    // drops them.
    STDMETHODIMP OnViewContentsEvent() noexcept override;
    STDMETHODIMP OnFocusMapEvent() noexcept override { return OnViewContentsEvent(); }

private:
    void OnHookHelperEvent(long code) override;
    void ShowHiddenLayerImage(long rate) override;

    void BuildImages() noexcept;
    // May be null, for which get_Enabled throws.
    ComPtr<IGlobeDisplay> Display() const noexcept { return Get(m_hook, &CHookHelper::get_GlobeDisplay); }

    GlobeSnapshots m_snapshots;
};

} // namespace zuvo
