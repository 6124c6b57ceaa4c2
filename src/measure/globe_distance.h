/*
 * Measures a line vertex by vertex, with one shared base that does the bookkeeping and two leaf
 * classes that supply the metric. The base fixes the geometry as a polyline and calls down for the
 * setup of the draw record and for the length from the last vertex to the cursor. The draped class
 * measures over the ground, the direct one straight through space.
 */
#pragma once

#include "measure/globe_measurement.h"

namespace zuvo
{

// The length of a line of several segments.
class Measurement3DGlobeDistance : public Measurement3DGlobe
{
protected:
    // `stage` is kept as a bare pointer, so the string must outlive the measurement.
    Measurement3DGlobeDistance(MeasureKind kind, UINT textId, const wchar_t* stage) noexcept
        : Measurement3DGlobe(kind, GeometryType::Polyline), m_textId(textId), m_stage(stage)
    {
    }

    virtual HRESULT ConfigureFeedback(IDrawRecord* record) = 0;

    // From the last vertex to the cursor.
    virtual double SegmentLength() const = 0;
    const GlobeLocation& LastVertex() const noexcept { return m_lastVertex; }

private:
    HRESULT StartMeasuring() override;
    HRESULT AddVertex() override;
    HRESULT SetFinalValues() override;
    HRESULT RemoveFeedback() override { return TakeOff(m_line.feedback, m_stage); }
    HRESULT SetRubberbandingValues() override;
    HRESULT GetResultText(MeasureDialogHelper* helper, BSTR* text) override;
    HRESULT CreateFeedback() override;

    HRESULT TakeVertex();

    const UINT m_textId;
    const wchar_t* const m_stage;
    FeedbackPair m_line;
    GlobeLocation m_lastVertex;
    double m_shownSegment = 0; // stays when a vertex closes it
    double m_closedLength = 0;
    double m_totalLength = 0;
};

class Measurement3DGlobeDrapedDistance final : public Measurement3DGlobeDistance
{
public:
    Measurement3DGlobeDrapedDistance() noexcept;

private:
    HRESULT ConfigureFeedback(IDrawRecord* record) override;
    // GroundDistance reads only longitude and latitude, so a difference in altitude adds nothing.
    double SegmentLength() const override { return GroundDistance(LastVertex().geographic); }
};

class Measurement3DGlobeDirectDistance final : public Measurement3DGlobeDistance
{
public:
    Measurement3DGlobeDirectDistance() noexcept;

private:
    HRESULT ConfigureFeedback(IDrawRecord* record) override { return record->put_Draped(VARIANT_FALSE); }
    double SegmentLength() const override { return DirectDistance(LastVertex().geocentric); }
};

} // namespace zuvo
