// The measurements on a globe that draw nothing.
#pragma once

#include "measure/globe_measurement.h"

#include <array>
#include <string>

namespace zuvo
{

// Where the cursor is, and how far from the observer.
class Measurement3DGlobeMouse final : public Measurement3DGlobe
{
public:
    Measurement3DGlobeMouse() noexcept;

private:
    HRESULT StartMeasuring() override { return SetFinalValues(); }
    HRESULT SetFinalValues() override;
    HRESULT SetRubberbandingValues() override;
    HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) override;

    double m_distance = 0;
    bool m_hasLocation = false;
};

// The measures of a clicked feature. The pick waits for the text, which brings the helper.
class Measurement3DGlobeFeature final : public Measurement3DGlobe
{
public:
    Measurement3DGlobeFeature() noexcept;

private:
    HRESULT StartMeasuring() override;
    HRESULT SetFinalValues() override;
    HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) override;

    HRESULT Pick(MeasureDialogHelper* helper);
    void AddToTotals() const noexcept;
    std::wstring FeatureText(MeasureDialogHelper* helper) const;

    bool m_pickPending = false;
    bool m_toldFeature = false; // in the last text
    std::array<double, 2> m_measures{};
};

} // namespace zuvo
