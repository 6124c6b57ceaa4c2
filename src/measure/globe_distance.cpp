/*
 * Measures a line on the globe, either draped over the ground or direct. The shared class keeps
 * the length up to the last vertex apart from the total that includes the open segment. The two
 * derived classes choose the kind, the result text and the stage for drawing.
 */
#include "measure/globe_distance.h"

#include "framework/text.h"
#include "module/module.h"
#include "resources/measure_ids.h"

namespace zuvo
{

HRESULT Measurement3DGlobeDistance::CreateFeedback()
{
    m_line = CreateFeedbackPair(GeometryType::Polyline, false);
    return ConfigureFeedback(m_line.record);
}

HRESULT Measurement3DGlobeDistance::TakeVertex()
{
    m_lastVertex = m_cursor;
    return m_line.feedback->AddPoint(m_cursor.geocentric);
}

HRESULT Measurement3DGlobeDistance::StartMeasuring()
{
    m_shownSegment = m_closedLength = m_totalLength = 0;
    Check(m_registry->Register(m_stage, m_line.element));
    return TakeVertex();
}

HRESULT Measurement3DGlobeDistance::AddVertex()
{
    // No distance is computed here: the total of the last move is taken over. With 100 closed and
    // an open segment of 30, the closed length becomes 130.
    m_closedLength = m_totalLength;
    return TakeVertex();
}

HRESULT Measurement3DGlobeDistance::SetRubberbandingValues()
{
    // Before the first vertex there is no segment to measure and no loose point to move.
    if (!IsMeasuring())
        return S_OK;
    m_shownSegment = SegmentLength();
    m_totalLength = m_closedLength + m_shownSegment;
    if (m_totals)
        m_totals->setRubberbandingLineValues(m_totalLength);
    return m_line.feedback->MoveLoosePoint(m_cursor.geocentric);
}

HRESULT Measurement3DGlobeDistance::SetFinalValues()
{
    if (IsMeasuring() && m_totals)
        m_totals->setFinalLineValues(m_totalLength);
    return S_OK;
}

HRESULT Measurement3DGlobeDistance::GetResultText(MeasureDialogHelper* helper, BSTR* text)
{
    const ShownMeasure segment = ShownLength(helper, m_shownSegment);
    const ShownMeasure total = ShownLength(helper, m_totalLength);
    return AnswerWith(text, Format(ResourceText(m_textId), segment.value, segment.unit, total.value, total.unit));
}

Measurement3DGlobeDrapedDistance::Measurement3DGlobeDrapedDistance() noexcept
    : Measurement3DGlobeDistance(MeasureKind::GroundDistance, IDS_MEASURE_3D_GROUND, GroundStage)
{
}

HRESULT Measurement3DGlobeDrapedDistance::ConfigureFeedback(IDrawRecord* record)
{
    // CreateFeedback calls this, so the ellipsoid is loaded before any segment is measured.
    LoadEllipsoid();
    return record->put_Draped(VARIANT_TRUE);
}

Measurement3DGlobeDirectDistance::Measurement3DGlobeDirectDistance() noexcept
    : Measurement3DGlobeDistance(MeasureKind::DirectDistance, IDS_MEASURE_3D_DIRECT, SpaceStage)
{
}

} // namespace zuvo
