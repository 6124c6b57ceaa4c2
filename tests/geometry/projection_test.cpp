// Expected coordinates are those of GeographicLib's GeoConvert and TransverseMercatorProj.
#include "support/sample_data.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr double Millimeter = 0.001;
// Web Mercator's sphere has the radius 6378137 m, and pi times that is 20037508.3428, the distance
// from the map's middle to its edge.
constexpr double HalfMercatorMap = 20'037'508.3428;

// Sets the system `from` on the geometry passed in, which keeps it afterwards; the result is a
// separate copy in the system `to`.
ComPtr<IGeometry> Projected(IGeometry* geometry, long from, long to)
{
    Check(geometry->putref_SpatialReference(MakeSystem(from)));
    return ProjectedCopy(geometry, MakeSystem(to));
}

} // namespace

TEST(Projection, IsRightToTheMillimeterBothWays)
{
    // UTM's central meridian is 6 * zone - 183. Zone 24 gives -39, so -40 lies just west of it and
    // x stays below the false easting of 500000. Zone 32 gives 9, so 40 lies 31 degrees off, far
    // outside the zone, and must still be right. In zone 56 south, y counts down from 10000000 at
    // the equator.
    const struct
    {
        long system;
        Vertex degrees;
        Vertex meters;
    } cases[] = {
        {Epsg::UtmNorth + 30, {-0.46, 51.47}, {676411.1900, 5705152.6066}},
        {Epsg::UtmSouth + 56, {151.2093, -33.8688}, {334368.6336, 6250948.3454}},
        {Epsg::UtmNorth + 24, {-40, 83.9}, {488136.7308, 9317033.0971}},
        {Epsg::UtmNorth + 32, {40, 45}, {2937803.9546, 5473311.5486}},
        {Epsg::WebMercator, {-90, 45}, {-HalfMercatorMap / 2, 5621521.4862}},
    };
    for (const auto& [system, degrees, meters] : cases)
    {
        SCOPED_TRACE(system);
        const auto point = MakePoint({degrees.x, degrees.y, 7, 8}, MakeSystem(Epsg::Wgs84));
        ASSERT_EQ(point->Project(MakeSystem(system)), S_OK);
        EXPECT_NEAR(PositionOf(point)->x, meters.x, Millimeter);
        EXPECT_NEAR(PositionOf(point)->y, meters.y, Millimeter);

        // The same point is projected back in place, so the errors of both directions add up; 1e-8
        // degrees is about a millimeter on the ground. Z and M must come through untouched.
        ASSERT_EQ(point->Project(MakeSystem(Epsg::Wgs84)), S_OK);
        const Vertex back = *PositionOf(point);
        EXPECT_NEAR(back.x, degrees.x, 1e-8);
        EXPECT_NEAR(back.y, degrees.y, 1e-8);
        EXPECT_EQ(std::pair(back.z, back.m), std::pair(7.0, 8.0));
    }
}

TEST(Projection, LeavesUnknownCoordinatesAloneAndDropsWhatHasNoPlace)
{
    EXPECT_EQ(BoundsOf(Projected(PointAt(1, 2), Epsg::Unknown, TownSystem)), (Bounds{1, 2, 1, 2}));
    // Web Mercator puts the pole at infinity, so nothing is left of the point and its bounds are
    // missing.
    EXPECT_FALSE(BoundsOf(Projected(PointAt(0, 90), Epsg::Wgs84, Epsg::WebMercator)));
    // This box lies 169 to 179 degrees from the town system's central meridian at 9, on the far
    // side of the earth.
    EXPECT_FALSE(BoundsOf(Projected(Box(-170, 0, -160, 10), Epsg::Wgs84, TownSystem)));
    EXPECT_FALSE(BoundsOf(Projected(MakeEnvelope({-170, 0, -160, 10}), Epsg::Wgs84, TownSystem)));
    EXPECT_THROW(MakeSystem(Epsg::UtmNorth + 61), HResultError);
}

TEST(Projection, CutsShapesAtTheRimOfTheTarget)
{
    for (const auto& south : {ComPtr<IGeometry>(MakeEnvelope({-180, -90, 180, 0})), Box(-180, -90, 180, 0)})
    {
        const Bounds bounds = BoundsOf(Projected(south, Epsg::Wgs84, Epsg::WebMercator)).value();
        EXPECT_NEAR(bounds.Width(), 2 * HalfMercatorMap, 1);
        EXPECT_NEAR(bounds.yMin, -HalfMercatorMap, 1);
    }

    // The line climbs past about 85.05 degrees, where the square map ends. The stretch over the
    // top is cut out, which leaves one part going up and one coming down.
    const auto overThePole = LineThrough({{0, 80}, {0, 89}, {90, 80}});
    EXPECT_EQ(Get(Projected(overThePole, Epsg::Wgs84, Epsg::WebMercator), &IGeometry::get_PartCount), 2);

    const auto fromFarOut = Projected(MakeEnvelope({-1e5, -1e5, 1e5, 1e5}), Epsg::Wgs84, TownSystem);
    EXPECT_TRUE(Require(fromFarOut, &IGeometry::Intersects, PointAt(500'000, 5'400'000)));
}

TEST(Projection, BendsLongEdgesOnly)
{
    // A parallel sags towards the central meridian, some 300 km below its ends here.
    const auto lowest = BoundsOf(Projected(PointAt(9, 50), Epsg::Wgs84, TownSystem))->yMin;
    // Neither shape has a vertex near longitude 9, so projecting the given corners alone would
    // miss the lowest point by far more than the 500 m allowed.
    for (const auto& shape : {LineThrough({{-10, 50}, {30, 50}}), ComPtr<IGeometry>(MakeEnvelope({-10, 50, 30, 60}))})
        EXPECT_NEAR(BoundsOf(Projected(shape, Epsg::Wgs84, TownSystem))->yMin, lowest, 500);

    // Edges of a hundredth of a degree are about a kilometer at most and gain no vertices.
    const auto parcel = Projected(PolygonOf({{9, 50}, {9.01, 50}, {9, 50.01}}), Epsg::Wgs84, TownSystem);
    EXPECT_EQ(Get(As<IPolygon>(parcel), &IPolygon::get_VertexCount), 3);
}

TEST(Projection, ComparesShapesOfDifferentSystems)
{
    const auto point = MakePoint({-0.46, 51.47}, MakeSystem(Epsg::Wgs84));
    const auto box = MakeEnvelope({676'400, 5'705'100, 676'420, 5'705'200}, MakeSystem(Epsg::UtmNorth + 30));
    EXPECT_TRUE(Require(box, &IGeometry::Intersects, point));
    EXPECT_TRUE(Require(point, &IGeometry::Intersects, box));
    // The comparison may project a copy only; the point itself must keep its degrees.
    EXPECT_EQ(PositionOf(point)->x, -0.46);
}

} // namespace zuvo::test
