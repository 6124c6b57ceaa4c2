#pragma once

#include "measure/dialog_helper.h"
#include "measure/globe_location.h"
#include "platform/cancel_tracker.h"

namespace zuvo
{

class MeasureDialogHelperGlobe final : public MeasureDialogHelperOver<MeasureDialogHelper>
{
public:
    ComPtr<IGlobeDisplay> GlobeDisplay() const noexcept { return Get(m_hook, &CHookHelper::get_GlobeDisplay); }
    STDMETHODIMP GetActiveViewer(ISceneViewer** viewer) noexcept override;

    // The ground under a pixel, or what stands on it. E_FAIL for the sky.
    HRESULT PickLocation(long x, long y, GlobeLocation* location) noexcept;

    HRESULT BindHook(IDispatch* hook, CHookHelper& helper) override;
    HWND GetParentWindow() override;
    zuvoUnits GetViewLinearUnit() override;
    bool HasDisplay() override { return GlobeDisplay() != nullptr; }

    // S_FALSE when the time runs out, or the user cancels, during the hit test.
    HRESULT FindFeaturesAt(long x, long y, IPoint* location, IArray* found) override;
    ComPtr<IDisplayGraph> QueryDisplayGraph() override { return As<IDisplayGraph>(GlobeDisplay()); }

private:
    bool MayGoOn() const;

    ComPtr<ITrackCancel> m_tracker;
};

} // namespace zuvo
