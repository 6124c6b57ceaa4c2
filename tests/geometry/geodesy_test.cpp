// Expected lengths are those of GeographicLib's GeodSolve and RhumbSolve, and for the great ellipse the limit of the
// sum of its chords.
#include "platform/geodesy.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using enum GeodeticCurveType;

constexpr double Millimeter = 0.001;
// Vertices are longitude, then latitude, in degrees.
constexpr Vertex NewYork{-73.78, 40.64};
constexpr Vertex London{-0.46, 51.47};

ComPtr<IGeometry> Segment(Vertex from, Vertex to, long system = Epsg::Wgs84)
{
    return MakeShape(CLSID_Polyline, std::vector{from, to}, MakeSystem(system));
}

// Require throws when the length is refused, which the tests of unusable lines depend on.
double Meters(IGeometry* line, GeodeticCurveType type)
{
    const auto meter = Require(Create<ISpatialReferenceFactory>(CLSID_SpatialReferenceFactory),
                               &ISpatialReferenceFactory::CreateLinearUnit, Epsg::Metre);
    return Require(As<IGeodeticCurve>(line), &IGeodeticCurve::get_GeodeticLength, type, meter);
}

} // namespace

TEST(Geodesy, LengthsAreRightToTheMillimeter)
{
    // The rows favour awkward cases: nearly opposite points, the poles, the antimeridian, tiny
    // steps and no step at all. From {0, 0} to {180, 0} the geodesic runs over a pole, 20,003,931
    // m, and so beats the loxodrome along the equator, 20,037,508 m. From 179.5 to -179.5 the way
    // is 1 degree of longitude, not 359.
    const struct
    {
        Vertex from, to;
        double geodesic, loxodrome, greatEllipse;
    } cases[] = {
        {NewYork, London, 5554747.73966, 5773992.95654, 5554749.54837},
        {{0, 0}, {179.7, 0.5}, 19944127.42075, 20003936.69535, 19948280.85896},
        {{0, -30}, {179.8, 29.9}, 19989832.82761, 20205258.06074, 20000645.13024},
        {{0, 0}, {180, 0}, 20003931.45863, 20037508.34279, 20003931.45863},
        {{0, 60}, {10, 60}, 557468.58586, 558000.01572, 557468.58735},
        {{0, 60}, {100, 60.0000001}, 5026644.05068, 5580000.14882, 5026644.69593},
        {{139.78, 35.55}, {-70.79, -33.39}, 17218577.74009, 17366644.92860, 17218585.81149},
        {{179.5, 10}, {-179.5, -5}, 1662443.16331, 1662443.22796, 1662443.16332},
        {{10, 89.9}, {-150, 89.8}, 33056.07709, 46364.31388, 33056.07709},
        {{0, 90}, {45, -30}, 13322079.12725, 13322079.12725, 13322079.12725}, // all along the meridian
        {{9, 48}, {9.00001, 48.00001}, 1.33911, 1.33911, 1.33911},
        {London, London, 0, 0, 0},
    };
    for (const auto& [from, to, geodesic, loxodrome, greatEllipse] : cases)
        for (const auto& line : {Segment(from, to), Segment(to, from)})
        {
            EXPECT_NEAR(Meters(line, Geodesic), geodesic, Millimeter);
            EXPECT_NEAR(Meters(line, Loxodrome), loxodrome, Millimeter);
            EXPECT_NEAR(Meters(line, GreatElliptic), greatEllipse, Millimeter);
        }
}

// On the central meridian, 9996 m on the grid are 9996 / 0.9996 = 10,000 m on the ground. A line
// in an unknown system, or one with a latitude of 95, has no such length and is refused.
TEST(Geodesy, MeasuresProjectedLinesAndRefusesThoseNotOnTheEarth)
{
    // UTM shrinks its central meridian by 0.9996.
    EXPECT_NEAR(Meters(Segment({500'000, 0}, {500'000, 9996}, Epsg::UtmNorth + 32), Geodesic), 10'000, Millimeter);
    EXPECT_THROW(Meters(Segment(NewYork, London, Epsg::Unknown), Geodesic), HResultError);
    EXPECT_THROW(Meters(Segment({0, 95}, London), Loxodrome), HResultError);
}

TEST(Geodesy, DistancesComeInTheUnitAskedFor)
{
    double start = 0;
    double end = 0;
    const auto kilometers = [&](double axis) {
        // The last two arguments describe the ellipsoid by its major axis and squared
        // eccentricity, here those of WGS 84. The directions at both ends come back in degrees.
        return GeodesicDistance(NewYork.x, NewYork.y, London.x, London.y, zuvoUnits::Kilometers, &start, &end, axis,
                                0.00669437999014);
    };
    EXPECT_NEAR(kilometers(6'378'137), 5554.74773966, 1e-6);
    EXPECT_NEAR(start, 51.3817515699, 1e-8);
    EXPECT_NEAR(end, 107.9791490135, 1e-8);
    // Without an axis there is no ellipsoid to measure on, and the answer is 0.
    EXPECT_EQ(kilometers(0), 0);
    // The sides are 3 and 4 yards, so the distance is 5 yards, or 15 feet.
    EXPECT_DOUBLE_EQ(Distance(1, 1, 4, 5, zuvoUnits::Yards, zuvoUnits::Feet), 15);
}

TEST(Geodesy, DensifiedLinesFollowTheirCurveAcrossTheAntimeridian)
{
    // Vertices off the curve would make the way longer, or for a loxodrome shorter.
    const auto tokyoToNewYork = Segment({139.78, 35.55}, NewYork);
    for (const GeodeticCurveType type : {Geodesic, Loxodrome, GreatElliptic})
    {
        const auto curve = Require(As<IGeodeticCurve>(tokyoToNewYork), &IGeodeticCurve::Densify, type);
        // The curve is cut at the antimeridian. One part ends at 180 and the other begins at -180,
        // which makes the bounds 360 wide.
        EXPECT_EQ(Get(curve, &IGeometry::get_PartCount), 2);
        EXPECT_EQ(BoundsOf(curve)->Width(), 360);
        // The geodesic and the great ellipse swing far north of both cities, whereas the loxodrome
        // stays between their latitudes.
        EXPECT_EQ(BoundsOf(curve)->yMax > 65, type != Loxodrome);
        EXPECT_NEAR(Meters(curve, type), Meters(tokyoToNewYork, type), 1);
    }
}

} // namespace zuvo::test
