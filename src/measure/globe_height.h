#pragma once

#include "measure/globe_measurement.h"

namespace zuvo
{

// The height of the cursor above or below a clicked place. The cursor is taken to move in the vertical plane through
// that place which faces the viewer; a level ring around the vertical reaches out to it.
class Measurement3DGlobeHeight final : public Measurement3DGlobe
{
public:
    Measurement3DGlobeHeight() noexcept;

private:
    struct Plane
    {
        WKSPointZ normal;
        double offset = 0;
    };

    HRESULT StartMeasuring() override;
    HRESULT SetFinalValues() override;
    HRESULT RemoveFeedback() override;
    HRESULT SetRubberbandingValues() override;
    HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) override;
    HRESULT CreateFeedback() override;
    HRESULT OnViewChanged(IGlobeCamera* camera) override;

    void PlaceRing(const WKSPointZ& center, double radius) const;

    FeedbackPair m_line;
    FeedbackPair m_ring;
    ComPtr<IDrawGroup> m_group;
    CircleTable m_sines{};
    CircleTable m_cosines{};

    GlobeLocation m_base;
    double m_height = 0;
    Plane m_sightPlane; // holds the line of sight
    Plane m_facingPlane;
    ComPtr<IGlobeCamera> m_camera; // only while the planes are right for it
};

} // namespace zuvo
