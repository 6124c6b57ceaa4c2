/*
 * Measures lengths on a map, either in the plane or along a curve on the spheroid. The constructor
 * derives the geographic system, the units and the geodesic flag from the setup, and the later
 * calls choose their formula from these. Geodesic lengths are computed from the end points, while
 * loxodromes and great elliptics go through a polyline that measures itself. Where no curve can be
 * measured, the result is empty rather than an error.
 */
#include "measure/map_ruler.h"

#include "module/module.h"

#include <cmath>

namespace zuvo
{
namespace
{

UINT NameOf(MeasureType type) noexcept
{
    switch (type)
    {
    case MeasureType::Geodesic:
        return IDS_MEASURE_GEODESIC;
    case MeasureType::Loxodrome:
        return IDS_MEASURE_LOXODROME;
    case MeasureType::GreatElliptic:
        return IDS_MEASURE_GREAT_ELLIPTIC;
    default:
        return IDS_MEASURE_PLANAR;
    }
}

ComPtr<ILinearUnit> MetreUnit()
{
    return Require(Create<ISpatialReferenceFactory>(CLSID_SpatialReferenceFactory),
                   &ISpatialReferenceFactory::CreateLinearUnit, Epsg::Metre);
}

} // namespace

// `m_units` must read `m_setup`, as `setup` has been moved from by then.
MapRuler::MapRuler(Setup setup) : m_setup(std::move(setup)), m_units(m_setup.mapUnits)
{
    const auto projected = As<IProjectedSystem>(System());
    m_geographic =
        projected ? Get(projected, &IProjectedSystem::get_GeographicSystem) : As<IGeographicSystem>(System());
    // Without a geographic system there is no spheroid to measure on. The flag is worked out after
    // this fallback because it depends on the type.
    if (!m_geographic)
        m_setup.type = MeasureType::Planar;
    UpdateGeodesicFlag();

    if (IsOnSpheroid())
    {
        // A projected system lends its own linear unit. A geographic one counts in angles, so its
        // curves are measured in metres.
        m_curveUnit = projected ? Require(projected, &IProjectedSystem::get_LinearUnit) : MetreUnit();
        m_units = projected ? Require(projected, &IProjectedSystem::get_Units) : zuvoUnits::Meters;
    }
}

void MapRuler::UpdateGeodesicFlag() noexcept
{
    if (Type() == MeasureType::Planar)
        m_geodesic = Is<IGeographicSystem>(System()) && !m_setup.angularUnit;
    else
        m_geodesic = Type() == MeasureType::Geodesic;
}

GeodeticCurveType MapRuler::CurveType() const noexcept
{
    if (Type() == MeasureType::Loxodrome)
        return GeodeticCurveType::Loxodrome;
    return Type() == MeasureType::GreatElliptic ? GeodeticCurveType::GreatElliptic : GeodeticCurveType::Geodesic;
}

// Tries a curve from the point to itself. Its length may well be 0, so what counts is whether
// there is a value at all.
bool MapRuler::Reaches(IPoint* point) const
{
    const auto position = PositionOf(point);
    return position && (!IsOnSpheroid() || CurveLength(*position, *position));
}

double MapRuler::SegmentLength(const Vertex& a, const Vertex& b) const
{
    // A loxodrome or great elliptic that cannot be measured counts as 0.
    return m_geodesic || Type() == MeasureType::Planar ? PointDistance(a, b) : CurveLength(a, b).value_or(0);
}

double MapRuler::PointDistance(const Vertex& a, const Vertex& b) const
{
    if (!m_geodesic)
        return PlanarDistance(a, b, m_setup.displayUnits, m_units);

    // ProjectVertices changes its array in place, so it works on copies of the ends.
    Vertex ends[] = {a, b};
    Check(System()->ProjectVertices(m_geographic, std::size(ends), ends));
    const Spheroid spheroid = Get(m_geographic, &IGeographicSystem::get_Spheroid);
    return GeodesicDistance(ends[0].x, ends[0].y, ends[1].x, ends[1].y, m_units, nullptr, nullptr,
                            spheroid.semiMajorAxis, spheroid.EccentricitySquared());
}

std::optional<double> MapRuler::CurveLength(const Vertex& a, const Vertex& b) const
{
    const Vertex ends[] = {a, b};
    return CurveLength(MakeShape(CLSID_Polyline, ends, System()));
}

std::optional<double> MapRuler::CurveLength(IGeometry* polyline) const
{
    const auto curve = As<IGeodeticCurve>(polyline);
    double length = 0;
    if (!curve || !m_curveUnit || FAILED(curve->get_GeodeticLength(CurveType(), m_curveUnit, &length)))
        return std::nullopt;
    return length;
}

// With equal units, the points (0, 0) and (3, 4) are 5 apart; otherwise Distance also converts the
// result.
double PlanarDistance(const Vertex& a, const Vertex& b, zuvoUnits from, zuvoUnits to) noexcept
{
    return from == to ? std::hypot(a.x - b.x, a.y - b.y) : Distance(a.x, a.y, b.x, b.y, from, to);
}

void AppendMeasureTypeName(std::wstring& title, MeasureType type)
{
    title += L" (" + ResourceText(NameOf(type)) + L')';
}

} // namespace zuvo
