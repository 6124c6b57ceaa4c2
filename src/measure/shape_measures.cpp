#include "measure/shape_measures.h"

#include "platform/azimuthal.h"
#include "platform/geodesy.h"
#include "platform/vectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace zuvo
{
namespace
{

// Signed by the triangle's winding; 0 when its corners are in line. The corners have length 1.
double SphericalExcess(const WKSPointZ& a, const WKSPointZ& b, const WKSPointZ& c) noexcept
{
    const double volume = Dot(a, Cross(b - a, c - a));
    return volume == 0 ? 0 : 2 * std::atan2(volume, 1 + Dot(a, b) + Dot(b, c) + Dot(c, a));
}

std::vector<Vertex> VerticesOf(IGeometry* shape)
{
    std::vector<Vertex> vertices;
    for (long part = 0, parts = Require(shape, &IGeometry::get_PartCount); part < parts; ++part)
    {
        const VertexRun run = Require(shape, &IGeometry::get_Part, part);
        vertices.insert(vertices.end(), run.begin(), run.end());
    }
    return vertices;
}

// The shape itself when its system is projected, and otherwise a copy in an azimuthal system around it. A shape in
// degrees is better measured on the spheroid, so this serves one whose system is not known.
ComPtr<IGeometry> InPlane(IGeometry* shape)
{
    if (Is<IProjectedSystem>(Require(shape, &IGeometry::get_SpatialReference)))
        return shape;
    const Vertex center = Require(shape, &IGeometry::get_Bounds).Center();
    return ProjectedCopy(shape, Require(Create<IAzimuthalFactory>(CLSID_SpatialReferenceFactory),
                                        &IAzimuthalFactory::CreateAzimuthal, center.x, center.y));
}

// Metres stand in for the unit of a system that is not projected, so that nothing is converted.
zuvoUnits LinearUnitOf(IGeometry* shape)
{
    const auto system = As<IProjectedSystem>(Require(shape, &IGeometry::get_SpatialReference));
    return system ? Require(system, &ISpatialReference::get_Units) : zuvoUnits::Meters;
}

double LengthOf(IGeometry* planar)
{
    return ConvertLength(Require(As<IVertexGeometry>(planar), &IVertexGeometry::get_Length), LinearUnitOf(planar),
                         zuvoUnits::Meters);
}

// That of a shape in degrees.
std::optional<Spheroid> SpheroidOf(IGeometry* shape)
{
    const auto geographic = As<IGeographicSystem>(Require(shape, &IGeometry::get_SpatialReference));
    return geographic ? std::optional(Require(geographic, &IGeographicSystem::get_Spheroid)) : std::nullopt;
}

// Walks the edges of a shape in degrees as they are drawn, straight in degrees, in steps short enough to be geodesics.
template <class Step> void WalkEdges(IGeometry* shape, Step step)
{
    constexpr double LongestStep = 0.1; // degrees
    const bool closed = Require(shape, &IGeometry::get_Type) == GeometryType::Polygon;
    for (long part = 0, parts = Require(shape, &IGeometry::get_PartCount); part < parts; ++part)
    {
        const VertexRun run = Require(shape, &IGeometry::get_Part, part);
        const std::vector<Vertex> ring(run.begin(), run.end());
        for (std::size_t i = 0; i + 1 < ring.size() || (closed && i < ring.size()); ++i)
        {
            const Vertex& from = ring[i];
            const Vertex& to = ring[(i + 1) % ring.size()];
            const double steps =
                std::max(1.0, std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / LongestStep));
            const auto at = [&](double share) {
                return Vertex{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
            };
            for (double done = 0; done < steps; ++done)
                step(part, at(done / steps), at((done + 1) / steps));
        }
    }
}

// No plane would hold a line round the earth.
double GroundLength(IGeometry* shape, const Spheroid& spheroid)
{
    double length = 0;
    WalkEdges(shape, [&](long, const Vertex& from, const Vertex& to) {
        length += GeodesicDistance(from.x, from.y, to.x, to.y, zuvoUnits::Meters, nullptr, nullptr,
                                   spheroid.semiMajorAxis, spheroid.EccentricitySquared());
    });
    return length;
}

// In the cylindrical projection onto the sphere of the same surface as the spheroid, which keeps areas and which rings
// lie in which, so that the holes are those that the shape has in degrees.
double GroundArea(IGeometry* shape, const Spheroid& spheroid)
{
    constexpr double Degree = std::numbers::pi / 180;
    const double eccentricitySquared = spheroid.EccentricitySquared();
    const double eccentricity = std::sqrt(eccentricitySquared);
    const auto q = [&](double latitude) {
        const double sine = std::sin(latitude * Degree);
        if (eccentricity == 0)
            return 2 * sine;
        return (1 - eccentricitySquared) *
               (sine / (1 - eccentricitySquared * sine * sine) -
                std::log((1 - eccentricity * sine) / (1 + eccentricity * sine)) / (2 * eccentricity));
    };
    const double atPole = q(90);
    const double radius = spheroid.semiMajorAxis * std::sqrt(atPole / 2);

    std::vector<std::vector<Vertex>> rings(Require(shape, &IGeometry::get_PartCount));
    WalkEdges(shape, [&](long part, const Vertex& from, const Vertex&) {
        rings[part].push_back({radius * from.x * Degree, radius * q(from.y) / atPole});
    });
    const auto plane = Create<IVertexGeometry>(CLSID_Polygon);
    for (const std::vector<Vertex>& ring : rings)
        Check(plane->AddPart(static_cast<long>(ring.size()), ring.data()));
    return Require(As<IPolygon>(plane), &IPolygon::get_Area);
}

double AreaOf(IGeometry* planar)
{
    return ConvertArea(Require(As<IPolygon>(planar), &IPolygon::get_Area), GetMatchingAreaUnit(LinearUnitOf(planar)),
                       zuvoAreaUnits::SquareMeters);
}

double HeightOf(IGeometry* solid)
{
    const std::vector<Vertex> vertices = VerticesOf(solid);
    ThrowUnless(Require(solid, &IGeometry::get_ZAware) && !vertices.empty());
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, &Vertex::z);
    ThrowUnless(std::isfinite(highest.z - lowest.z));
    return ConvertLength(highest.z - lowest.z, LinearUnitOf(solid), zuvoUnits::Meters);
}

} // namespace

double SphericalArea(std::span<const WKSPointZ> ring) noexcept
{
    constexpr double Sphere = 4 * std::numbers::pi;
    constexpr double LargestShare = 0.6;
    double sum = 0;
    for (std::size_t i = 2; i < ring.size(); ++i)
        sum += SphericalExcess(Normalized(ring[0]), Normalized(ring[i - 1]), Normalized(ring[i]));

    // A ring that winds several times may add up to more than the sphere.
    const double area = std::fmod(std::abs(sum), Sphere);
    return area > LargestShare * Sphere ? Sphere - area : area;
}

std::vector<double> MeasuresOf(IGeometry* shape)
{
    switch (Require(shape, &IGeometry::get_Type))
    {
    case GeometryType::Point: {
        const Vertex position = Require(As<IPoint>(shape), &IPoint::get_Position);
        return {position.x, position.y};
    }
    case GeometryType::Polyline:
        if (const auto spheroid = SpheroidOf(shape))
            return {GroundLength(shape, *spheroid)};
        return {LengthOf(InPlane(shape))};
    case GeometryType::Polygon:
        if (const auto spheroid = SpheroidOf(shape))
            return {GroundLength(shape, *spheroid), GroundArea(shape, *spheroid)};
        {
            const auto planar = InPlane(shape);
            return {LengthOf(planar), AreaOf(planar)};
        }
    case GeometryType::Multipatch:
        return {HeightOf(shape)};
    default:
        Throw(E_FAIL);
    }
}

} // namespace zuvo
