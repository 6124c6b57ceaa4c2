/*
 * Measures a polygon on the globe while it is being drawn. Moves update the open segment, the
 * perimeter with its closing side, and the area; clicks add the finished side to the closed
 * length. Distances use the geographic cursor position, while the drawing takes the geocentric
 * one.
 */
#include "measure/globe_area.h"

#include "framework/text.h"
#include "measure/shape_measures.h"
#include "module/module.h"
#include "resources/measure_ids.h"

namespace zuvo
{

HRESULT Measurement3DGlobeArea::CreateFeedback()
{
    m_radius = GlobeRadius();
    m_polygon = CreateFeedbackPair(GeometryType::Polygon, true);
    m_group = GroupOf({m_polygon.element});
    LoadEllipsoid();
    return m_polygon.record->put_Fill(MeasureFill);
}

HRESULT Measurement3DGlobeArea::TakeVertex()
{
    m_lastVertex = m_cursor.geographic;
    return m_polygon.feedback->AddPoint(m_cursor.geocentric);
}

HRESULT Measurement3DGlobeArea::StartMeasuring()
{
    m_shownSegment = m_closedLength = m_perimeter = m_area = 0;
    m_firstVertex = m_cursor.geographic;
    // Any result but S_OK from the registry goes back to the caller before a vertex is taken.
    const HRESULT result = m_registry->Register(GroundStage, m_group);
    return result == S_OK ? TakeVertex() : result;
}

HRESULT Measurement3DGlobeArea::AddVertex()
{
    // Must come before TakeVertex, which overwrites the last vertex. With sides of 3 and 4 and a
    // closing side of 5, the closed length becomes 7 and the perimeter 12.
    m_closedLength += GroundDistance(m_lastVertex);
    m_perimeter = m_closedLength + GroundDistance(m_firstVertex);
    return TakeVertex();
}

HRESULT Measurement3DGlobeArea::SetRubberbandingValues()
{
    m_shownSegment = GroundDistance(m_lastVertex);
    m_perimeter = m_closedLength + m_shownSegment + GroundDistance(m_firstVertex);
    // The area is read from the drawn figure, so the loose point has to move first, or the area
    // would lag one move behind.
    if (const HRESULT result = m_polygon.feedback->MoveLoosePoint(m_cursor.geocentric); result != S_OK)
        return result;

    const DrawnFigure figure = Require(m_polygon.record, &IDrawRecord::get_Figure);
    m_area = SphericalArea({figure.points, figure.points + figure.count}) * m_radius * m_radius;
    if (m_totals)
        m_totals->setRubberbandingAreaValues(m_perimeter, m_area);
    return S_OK;
}

HRESULT Measurement3DGlobeArea::SetFinalValues()
{
    if (IsMeasuring() && m_totals)
        m_totals->setFinalAreaValues(m_perimeter, m_area);
    return S_OK;
}

HRESULT Measurement3DGlobeArea::GetResultText(MeasureDialogHelper* helper, BSTR* text)
{
    const ShownMeasure segment = ShownLength(helper, m_shownSegment);
    const ShownMeasure perimeter = ShownLength(helper, m_perimeter);
    const ShownMeasure area = ShownArea(helper, m_area);
    return AnswerWith(text, Format(ResourceText(IDS_MEASURE_3D_AREA), segment.value, segment.unit, perimeter.value,
                                   perimeter.unit, area.value, area.unit));
}

} // namespace zuvo
