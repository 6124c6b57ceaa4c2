#pragma once

#include "measure/globe_dialog_helper.h"
#include "measure/globe_measurement.h"

namespace zuvo
{

// Turns the cursor's positions into places on the globe for the current measurement.
class MeasureManagerGlobe : public MeasureManager
{
public:
    // Starts afresh and shows the window.
    HRESULT ResetLastLocation() noexcept;

protected:
    HRESULT OnMouseDownAt(long button, long shift, long x, long y) override;
    HRESULT OnMouseMoveAt(long button, long shift, long x, long y) override;
    HRESULT OnMouseUpAt(long button, long shift, long x, long y) override;
    HRESULT ManagerNoOp() override { return S_OK; }
    HRESULT CreateDialogHelper(IDispatch* hook) override;
    HRESULT CreateMeasurement(MeasureKind kind, Measurement3D** measurement) override;
    HRESULT RefreshDisplay() override;
    HRESULT ResetMeasurement() override;

private:
    // This class makes both, so it knows what they are.
    MeasureDialogHelperGlobe& Helper() const noexcept { return static_cast<MeasureDialogHelperGlobe&>(*m_helper); }
    Measurement3DGlobe& Current() const noexcept { return static_cast<Measurement3DGlobe&>(*m_measurement); }

    // S_OK when the pixel lies on the globe, whose place is then in `m_location`.
    HRESULT LocatePoint(long x, long y) noexcept;
    void ApplyViewChange();
    void FollowDocument();

    GlobeLocation m_location;
};

} // namespace zuvo
