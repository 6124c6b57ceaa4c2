/*
 * Fits the dialog helper to hosts that show a scene. The Impl class answers from the scene of the
 * hook that its base keeps, and passes requests for the viewer and the display graph through one
 * cached scene graph. The wrapper is the COM object that a host creates, and lends out the helper
 * it owns.
 */
#pragma once

#include "measure/dialog_helper.h"
#include "module/class_identity.h"
#include "zuvoControls/measure.h"

#include <memory>

namespace zuvo
{

class MeasureDialogHelperSceneImpl final : public MeasureDialogHelperOver<MeasureDialogHelperScene>
{
public:
    STDMETHODIMP GetActiveViewer(ISceneViewer** viewer) noexcept override { return QuerySceneObject(viewer); }
    ISceneGraph* GetSceneGraph() noexcept override;
    STDMETHODIMP QuerySceneObject(ISceneViewer** viewer) noexcept override;

    HRESULT BindHook(IDispatch* hook, CHookHelper& helper) override;
    HWND GetParentWindow() override;
    zuvoUnits GetViewLinearUnit() override;
    bool HasDisplay() override;
    HRESULT FindFeaturesAt(long x, long y, IPoint* location, IArray* found) override;
    ComPtr<IDisplayGraph> QueryDisplayGraph() override { return As<IDisplayGraph>(GetSceneGraph()); }

private:
    // Asks the hook each time, so a change of scene is noticed without a new BindHook.
    ComPtr<IScene> Scene() const noexcept { return Get(m_hook, &CHookHelper::get_Scene); }

    ComPtr<ISceneGraph> m_graph; // the one last handed out
};

// Hands the helper to the measure tool of a host that shows a scene.
class MeasureDialogHelperSceneWrapper final
    : public ComObject<IMeasureDialogSceneHelper, ClassIDImplT<CLSID_MeasureDialogHelperSceneWrapper>>
{
public:
    STDMETHODIMP GetHelper(MeasureDialogHelperScene** helper) noexcept override;

private:
    // Pointers from GetHelper carry no ownership and end here.
    void FinalRelease() noexcept override { m_helper.reset(); }

    std::unique_ptr<MeasureDialogHelperSceneImpl> m_helper;
};

} // namespace zuvo
