/*
 * Measures a line or area while its rubber band follows the cursor. The constructor fixes the kind
 * of shape and starts the band, AddVertex makes a point permanent and adds its segment to
 * m_length, and MoveTo computes the values up to the cursor without storing them. There is thus at
 * least one vertex from the start, on which the calls to back() and front() rely.
 */
#include "measure/sketch.h"

#include "module/module.h"

namespace zuvo
{

// Members are initialised in the order of their declaration: the ruler decides m_isArea, which in
// turn picks the band's class.
Sketch::Sketch(MapRuler ruler, bool wantsArea, IScreenDisplay* display, IPoint* first)
    : m_ruler(std::move(ruler)), m_wantsArea(wantsArea), m_isArea(wantsArea && !m_ruler.IsGeodesic()),
      m_feedback(Create<IRubberBand>(m_isArea ? CLSID_PolygonFeedback : CLSID_LineFeedback)),
      m_vertices{Require(first, &IPoint::get_Position)}
{
    if (const auto geodetic = As<IGeodeticFeedback>(m_feedback); geodetic && IsNonPlanarType(m_ruler.Type()))
        Check(geodetic->FollowCurves(m_ruler.System(), m_ruler.CurveType()));
    Check(m_feedback->putref_Display(display));
    Check(m_feedback->Start(first));
}

void Sketch::AddVertex(IPoint* point)
{
    const Vertex position = Require(point, &IPoint::get_Position);
    // Measured before the push, after which back() would be the new point itself.
    const double segment = m_ruler.SegmentLength(m_vertices.back(), position);
    m_vertices.push_back(position);
    m_length += segment;
    if (const auto feedback = As<ISketchFeedback>(m_feedback))
        feedback->AddPoint(point);
}

MeasureStep Sketch::MoveTo(IPoint* cursor)
{
    m_feedback->MoveTo(cursor);
    const Vertex position = Require(cursor, &IPoint::get_Position);

    MeasureStep step{.linearUnit = m_ruler.Units(), .areaUnit = GetMatchingAreaUnit(m_ruler.Units())};
    step.segment = m_ruler.SegmentLength(m_vertices.back(), position);
    step.length = m_length + step.segment;
    step.isArea = m_isArea;
    step.title = ResourceText(m_isArea ? IDS_MEASURE_TITLE_AREA : IDS_MEASURE_TITLE_LINE);
    if (m_isArea)
    {
        step.area = AreaThrough(position);
        // The closing edge makes this a perimeter: sides of 3 and 4 with a closing edge of 5 give
        // 12, while the segment stays 4.
        step.length += m_ruler.SegmentLength(position, m_vertices.front());
    }
    else
        AppendMeasureTypeName(step.title, m_ruler.Type());
    step.title += L"\r\n";
    return step;
}

double Sketch::AreaThrough(const Vertex& cursor) const
{
    // Built anew for each call, so that the cursor never becomes one of the sketch's vertices.
    const auto polygon = As<IPolygon>(MakeShape(CLSID_Polygon, m_vertices, m_ruler.System()));
    Check(polygon->AddVertex(cursor));
    Check(polygon->Simplify());
    return Get(polygon, &IPolygon::get_Area);
}

} // namespace zuvo
