#pragma once

#include "measure/globe_measurement.h"

namespace zuvo
{

// A polygon on the ground: its perimeter on the ellipsoid, and its area on the globe's sphere.
class Measurement3DGlobeArea final : public Measurement3DGlobe
{
public:
    Measurement3DGlobeArea() noexcept : Measurement3DGlobe(MeasureKind::Area, GeometryType::Polygon) {}

private:
    HRESULT StartMeasuring() override;
    HRESULT AddVertex() override;
    HRESULT SetFinalValues() override;
    HRESULT RemoveFeedback() override { return TakeOff(m_polygon.feedback, GroundStage); }
    HRESULT SetRubberbandingValues() override;
    HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) override;
    HRESULT CreateFeedback() override;

    HRESULT TakeVertex();

    FeedbackPair m_polygon;
    ComPtr<IDrawGroup> m_group;
    double m_radius = 0;
    Vertex m_firstVertex;
    Vertex m_lastVertex;
    double m_shownSegment = 0;
    double m_closedLength = 0;
    double m_perimeter = 0;
    double m_area = 0;
};

} // namespace zuvo
