/*
 * Measures paths, and fills them with extra vertices, along geodesics, loxodromes or great
 * ellipses on a spheroid. GeodeticCurves first turns a path into degrees, then ForEachCurve builds
 * a curve for each pair of neighbouring vertices and hands it to a visitor that asks for its
 * length or for positions on it. Densified paths are cut at the antimeridian while still in
 * degrees and only then projected back. The free functions at the end work on bare coordinates
 * instead of paths.
 */
#include "geometry/geodetic_curves.h"

#include "geometry/geodesic.h"
#include "geometry/quadrature.h"
#include "geometry/reprojection.h"

namespace zuvo::platform
{
namespace
{

// Each curve has a `Length` in metres, and answers its position `At` a share of the way.
class GeodesicCurve
{
public:
    GeodesicCurve(const Spheroid& spheroid, const Vertex& from, const Vertex& to) noexcept
        : m_spheroid(spheroid), m_from(from), m_geodesic(GeodesicBetween(spheroid, from, to))
    {
    }

    double Length() const noexcept { return m_geodesic.length; }
    Vertex At(double share) const noexcept
    {
        // Works from the start of the curve for each share, not from the position before, so
        // errors do not add up along the way.
        return EndOfGeodesic(m_spheroid, m_from, m_geodesic.startAzimuth, share * m_geodesic.length);
    }

private:
    Spheroid m_spheroid;
    Vertex m_from;
    Geodesic m_geodesic;
};

// Stretched along its axis the spheroid is a sphere, and the great ellipse a great circle on it.
class GreatEllipse
{
public:
    GreatEllipse(const Spheroid& spheroid, const Vertex& from, const Vertex& to) noexcept
        : m_spheroid(spheroid), m_longitude(from.x)
    {
        const double start = ReducedLatitude(spheroid, Radians(from.y));
        const double end = ReducedLatitude(spheroid, Radians(to.y));
        const double turn = Radians(WrapDegrees(to.x - from.x));
        // On the unit sphere, east and north are the parts of the direction from the start towards
        // the end, and ahead is the cosine of the arc between them. From (0, 0) to (90, 0) they
        // are 1, 0 and 0, which makes the arc pi / 2.
        const double east = std::cos(end) * std::sin(turn);
        const double north = std::cos(start) * std::sin(end) - std::sin(start) * std::cos(end) * std::cos(turn);
        const double ahead = std::sin(start) * std::sin(end) + std::cos(start) * std::cos(end) * std::cos(turn);
        const double aside = std::hypot(east, north);

        // Every plane through the centre joins two antipodes; the meridian's is the shortest way.
        constexpr double NoDirection = 1e-14;
        const double azimuth = aside < NoDirection ? 0 : std::atan2(east, north);
        // Using both sine and cosine keeps the digits of very short arcs and of those close to pi,
        // where an arc cosine of ahead alone would lose them.
        m_arc = std::atan2(aside, ahead);
        m_start = {std::cos(start), 0, std::sin(start)};
        m_heading = {-std::sin(start) * std::cos(azimuth), std::sin(azimuth), std::cos(start) * std::cos(azimuth)};
    }

    double Length() const noexcept
    {
        const auto speed = [&](double arc) {
            // The rate at which z changes along the arc. Only that part of a step shrinks when the
            // sphere is pressed back into the spheroid, so along the equator climb is 0, speed is
            // 1 and the length is the semi-major axis times the arc.
            const double climb = m_heading.z * std::cos(arc) - m_start.z * std::sin(arc);
            return std::sqrt(1 - m_spheroid.EccentricitySquared() * climb * climb);
        };
        return m_spheroid.semiMajorAxis * m_arc * MeanOf(speed, 0, m_arc);
    }

    Vertex At(double share) const noexcept
    {
        const double cosine = std::cos(share * m_arc);
        const double sine = std::sin(share * m_arc);
        const double x = m_start.x * cosine + m_heading.x * sine;
        const double y = m_heading.y * sine;
        const double z = m_start.z * cosine + m_heading.z * sine;
        // The longitude is not wrapped: 20 degrees east of 170 comes out as 190, and
        // CutAtAntimeridian brings it back into range. Dividing by 1 - flattening turns the
        // reduced latitude into an ordinary one.
        return {m_longitude + Degrees(std::atan2(y, x)),
                Degrees(std::atan2(z, (1 - m_spheroid.flattening) * std::hypot(x, y)))};
    }

private:
    Spheroid m_spheroid;
    double m_longitude;
    double m_arc;
    Vertex m_start; // unit vectors, with x in the meridian of the start
    Vertex m_heading;
};

// A straight line in Mercator's projection.
class Loxodrome
{
public:
    Loxodrome(const Spheroid& spheroid, const Vertex& from, const Vertex& to) noexcept
        : m_spheroid(spheroid), m_from(from), m_to(to), m_turn(WrapDegrees(to.x - from.x))
    {
        // A pole has no longitude of its own, and is reached along the meridian of the other end.
        if (std::abs(from.y) == 90)
            m_from.x = to.x;
        if (std::abs(from.y) == 90 || std::abs(to.y) == 90)
            m_turn = 0;
    }

    double Length() const noexcept
    {
        // With both longitudes 0 the great ellipse is a meridian, so this is the distance covered
        // northwards or southwards.
        const double northward = GreatEllipse(m_spheroid, {0, m_from.y}, {0, m_to.y}).Length();
        const double start = Isometric(m_from.y);
        const double end = Isometric(m_to.y);
        const auto parallelRadius = [&](double isometric) {
            return m_spheroid.semiMajorAxis *
                   std::cos(ReducedLatitude(m_spheroid, LatitudeOfIsometric(m_spheroid, isometric)));
        };
        // Metres northward per unit of isometric latitude are the mean radius of the parallels
        // crossed. Close to a parallel that quotient nears 0 / 0, so the radius is averaged
        // directly. On a parallel northward is 0, which leaves radius times turn.
        const double meanRadius =
            RunsEastWest() ? MeanOf(parallelRadius, start, end) : northward / std::abs(end - start);
        return std::hypot(northward, meanRadius * Radians(m_turn));
    }

    Vertex At(double share) const noexcept
    {
        const double start = Isometric(m_from.y);
        const double end = Isometric(m_to.y);
        // Longitude and isometric latitude change in proportion on this line. Nearly along a
        // parallel both advance evenly, which avoids dividing by end - start. Otherwise the
        // latitude advances evenly and the longitude follows from its isometric latitude.
        if (RunsEastWest())
            return {m_from.x + share * m_turn, Degrees(LatitudeOfIsometric(m_spheroid, std::lerp(start, end, share)))};
        const double latitude = std::lerp(m_from.y, m_to.y, share);
        return {m_from.x + m_turn * (Isometric(latitude) - start) / (end - start), latitude};
    }

private:
    double Isometric(double latitude) const noexcept { return IsometricLatitude(m_spheroid, Radians(latitude)); }

    // So nearly that dividing by the change of latitude would cost digits.
    bool RunsEastWest() const noexcept
    {
        // About 0.57 degrees of latitude at the equator, and about half of that at 60 degrees,
        // where isometric latitude grows twice as fast.
        constexpr double SmallRise = 0.01;
        return std::abs(Isometric(m_to.y) - Isometric(m_from.y)) < SmallRise;
    }

    Spheroid m_spheroid;
    Vertex m_from;
    Vertex m_to;
    double m_turn;
};

// The visitor receives curves of unrelated classes, so it must be generic. It also gets the end
// vertex, which lets it store the exact corner rather than a computed one. A path of fewer than
// two vertices causes no visit.
template <class Visit>
void ForEachCurve(const Spheroid& spheroid, GeodeticCurveType type, const Path& path, Visit visit)
{
    for (std::size_t index = 1; index < path.size(); ++index)
    {
        const Vertex& from = path[index - 1];
        const Vertex& to = path[index];
        if (type == GeodeticCurveType::Geodesic)
            visit(GeodesicCurve(spheroid, from, to), to);
        else if (type == GeodeticCurveType::Loxodrome)
            visit(Loxodrome(spheroid, from, to), to);
        else
            visit(GreatEllipse(spheroid, from, to), to);
    }
}

std::vector<Path> CutAtAntimeridian(const Path& path)
{
    std::vector<Path> pieces(1);
    for (Vertex next : path)
    {
        next.x = WrapDegrees(next.x);
        // A jump of more than 180 degrees between neighbours is read as a crossing, not as a long
        // way round, so the vertices must lie close together, as densified ones do.
        if (!pieces.back().empty() && std::abs(next.x - pieces.back().back().x) > 180)
        {
            const Vertex previous = pieces.back().back();
            const double edge = std::copysign(180, previous.x);
            const double step = WrapDegrees(next.x - previous.x);
            // From (170, 0) to (-170, 10) the edge is 180 and the step 20, so the crossing lies
            // halfway, at latitude 5. One piece ends at (180, 5) and the next begins at (-180, 5).
            // The step is 0 when the two vertices lie on opposite names of the antimeridian, where
            // the division would be 0 / 0.
            const double latitude = std::lerp(previous.y, next.y, step == 0 ? 0 : (edge - previous.x) / step);
            pieces.back().push_back({edge, latitude});
            pieces.push_back({{-edge, latitude}});
        }
        pieces.back().push_back(next);
    }
    return pieces;
}

} // namespace

GeodeticCurves::GeodeticCurves(ISpatialReference* system, GeodeticCurveType type)
    : m_system(system), m_geographic(As<IGeographicSystem>(system)), m_type(type)
{
    ThrowUnless(type >= GeodeticCurveType::Geodesic && type <= GeodeticCurveType::GreatElliptic, E_INVALIDARG);
    // A geographic system serves directly, while a projected one supplies the geographic system it
    // rests on.
    if (!m_geographic)
        m_geographic = Require(As<IProjectedSystem>(system), &IProjectedSystem::get_GeographicSystem);
    m_spheroid = Require(m_geographic, &IGeographicSystem::get_Spheroid);
}

double GeodeticCurves::MetersAlong(const Path& path) const
{
    double length = 0;
    ForEachCurve(m_spheroid, m_type, InDegrees(path),
                 [&](const auto& curve, const Vertex&) { length += curve.Length(); });
    return length;
}

std::vector<Path> GeodeticCurves::Densified(const Path& path) const
{
    constexpr double MetersInStep = 50'000;
    const Path corners = InDegrees(path);
    // The path must hold at least one vertex.
    Path dense{corners.front()};
    ForEachCurve(m_spheroid, m_type, corners, [&](const auto& curve, const Vertex& end) {
        // A curve of 120 km gives 3 steps, so positions at 1/3 and 2/3 are added before the corner
        // itself. A curve without length gives 0 steps and adds only its end. Keeping steps a
        // double also keeps step / steps from being an integer division.
        const double steps = std::ceil(curve.Length() / MetersInStep);
        for (int step = 1; step < steps; ++step)
            dense.push_back(curve.At(step / steps));
        dense.push_back(end);
    });

    std::vector<Path> pieces;
    for (const Path& piece : CutAtAntimeridian(dense))
        std::ranges::move(Reprojection(m_geographic, m_system).OfPath(piece), std::back_inserter(pieces));
    return pieces;
}

Path GeodeticCurves::InDegrees(Path path) const
{
    // Projects in place, which is why the path is taken by value: the caller's vertices stay in
    // their own system.
    Check(m_system->ProjectVertices(m_geographic, static_cast<long>(path.size()), path.data()));
    ThrowUnless(std::ranges::all_of(path, IsOnEarth));
    return path;
}

} // namespace zuvo::platform

double GeodesicDistance(double x1, double y1, double x2, double y2, zuvoUnits unit, double* startAzimuth,
                        double* endAzimuth, double semiMajorAxis, double eccentricitySquared) noexcept
{
    using namespace zuvo::platform;
    Geodesic geodesic;
    // Refused input leaves the zeros of the default Geodesic, so a distance of 0 can mean that as
    // well as two equal positions. The flattening is derived from the squared eccentricity: 0.19
    // gives 1 - sqrt(0.81) = 0.1.
    if (semiMajorAxis > 0 && eccentricitySquared >= 0 && eccentricitySquared < 1 && IsOnEarth({x1, y1}) &&
        IsOnEarth({x2, y2}))
        geodesic = GeodesicBetween({semiMajorAxis, 1 - std::sqrt(1 - eccentricitySquared)}, {x1, y1}, {x2, y2});
    if (startAzimuth)
        *startAzimuth = geodesic.startAzimuth;
    if (endAzimuth)
        *endAzimuth = geodesic.endAzimuth;
    return ConvertLength(geodesic.length, zuvoUnits::Meters, unit);
}

double Distance(double x1, double y1, double x2, double y2, zuvoUnits from, zuvoUnits to) noexcept
{
    // No spheroid takes part here, so the coordinates themselves must be lengths in the from unit.
    return ConvertLength(zuvo::platform::Separation({x1, y1}, {x2, y2}), from, to);
}
