/*
 * Checks points, lines, polygons and envelopes through their interfaces, with results small enough
 * to work out by hand. Rings builds polygons from plain vertex lists and Moat gives the nested one
 * on which copying, distance and intersection are tried. Holes are told by nesting and not by
 * winding, which the expected areas and distances rely on.
 */
#include "platform/shape_points.h"
#include "support/sample_data.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// Each list becomes one part, in the order given, and goes in as it stands: the tests also pass
// rings that cross themselves or have only two vertices.
ComPtr<IPolygon> Rings(std::initializer_list<std::vector<Vertex>> rings)
{
    auto polygon = Create<IPolygon>(CLSID_Polygon);
    for (const auto& ring : rings)
        Check(polygon->AddPart(static_cast<long>(ring.size()), ring.data()));
    return polygon;
}

// A square with a hole, in which lies an island. All rings wind the same way.
ComPtr<IPolygon> Moat()
{
    return Rings(
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}});
}

} // namespace

TEST(Shapes, AreMadeEmpty)
{
    for (const CLSID& kind : {CLSID_Point, CLSID_Multipoint, CLSID_Polyline, CLSID_Polygon, CLSID_Envelope})
    {
        const auto shape = Create<IGeometry>(kind);
        Bounds bounds;
        double distance = 0;
        // An empty shape has no place, so bounds and distance fail, yet its envelope can still be
        // fetched and is empty itself.
        EXPECT_EQ(shape->get_Bounds(&bounds), E_FAIL);
        EXPECT_EQ(shape->DistanceTo(PointAt(0, 0), &distance), E_FAIL);
        EXPECT_TRUE(Require(Require(shape, &IGeometry::get_Envelope), &IGeometry::get_IsEmpty));
        EXPECT_FALSE(Require(MakeEnvelope({-1, -1, 1, 1}), &IGeometry::Intersects, shape));
    }
}

TEST(Shapes, CountVerticesThroughPartsAndCloneDeeply)
{
    const auto moat = Moat();
    Check(moat->put_ZAware(VARIANT_TRUE));
    const auto copy = CopyOf(moat.Get());
    // Clearing the source after the copy shows that the two share no vertices.
    Check(moat->Clear());

    Vertex vertex;
    EXPECT_TRUE(Get(copy, &IGeometry::get_ZAware));
    // The index runs on through the parts: 0 to 3 is the square, 4 to 7 the hole, and 8 the
    // island's first vertex at (5, 5). With twelve vertices, 12 is the first index out of range.
    EXPECT_EQ(Require(copy, &IPolygon::get_Vertex, 8).x, 5);
    EXPECT_EQ(copy->get_Vertex(12, &vertex), E_INVALIDARG);
    EXPECT_EQ(copy->get_Vertex(-1, &vertex), E_INVALIDARG);
    // The refused vertex must leave no trace, or the length and area below would change.
    EXPECT_EQ(copy->AddVertex({NAN, 0}), E_INVALIDARG);
    EXPECT_EQ(Get(copy, &IPolygon::get_Length), 40 + 24 + 4);
    EXPECT_EQ(Get(copy, &IPolygon::get_Area), 100 - 36 + 1);
}

TEST(Shapes, IntersectExactlyWhereTheirDistanceIsZero)
{
    // The bounds of these two points span the moat, but the points lie 3 and 4 away from it. In
    // the second pair the first point is outside, so a test of that one alone would miss the hit.
    const Vertex eitherSide[] = {{-3, 1}, {14, 1}};
    const Vertex lastInside[] = {{-3, 1}, {1, 1}};
    // "Off a corner" is 3 right of and 4 above (10, 10), hence 5. "Box in the hole" names its x
    // and y limits in reverse; put in order it spans 2.5 to 4 by 3 to 4, which is 0.5 from the
    // hole's edge at x = 2. No edges cross in "polygon all around", so only containment gives 0.
    const struct
    {
        const char* name;
        ComPtr<IGeometry> shape;
        double distance;
    } cases[] = {
        {"inside", PointAt(1, 1), 0},
        {"on the closing edge", PointAt(0, 5), 0},
        {"in the hole", PointAt(3, 3), 1},
        {"on the island", PointAt(5.5, 5.5), 0},
        {"off a corner", PointAt(13, 14), 5},
        {"box in the hole", MakeEnvelope({4, 4, 2.5, 3}), 0.5},
        {"box without size", MakeEnvelope({1, 1, 1, 1}), 0},
        {"box right across", MakeEnvelope({-5, 1, 15, 1.5}), 0},
        {"polygon all around", Box(-5, -5, 15, 15), 0},
        {"line right across", LineThrough({{-1, 1}, {11, 1}}), 0},
        {"line around", LineThrough({{-2, 1}, {-2, -2}, {12, -2}, {12, 1}}), 2},
        {"points on either side", MakeShape(CLSID_Multipoint, eitherSide), 3},
        {"last point inside", MakeShape(CLSID_Multipoint, lastInside), 0},
    };
    const ComPtr<IGeometry> moat = Moat();
    for (const auto& [name, shape, distance] : cases)
        for (const auto& [one, other] : {std::pair(moat, shape), std::pair(shape, moat)})
        {
            // Every pair is asked both ways round, since the answer must not depend on which shape
            // is asked.
            EXPECT_EQ(Require(one, &IGeometry::Intersects, other), distance == 0) << name;
            EXPECT_DOUBLE_EQ(Require(one, &IGeometry::DistanceTo, other), distance) << name;
        }
}

TEST(Shapes, SimplifyGivesTheAreaThatIsFilled)
{
    // The bow tie crosses at (2, 2) and falls into two triangles of area 4, whose signed areas
    // would cancel out. The inner loop crosses at (3, 3): the outline encloses 15, and the square
    // of 4 that is wound round twice counts as a hole.
    const struct
    {
        const char* name;
        std::vector<Vertex> ring;
        long rings;
        double area;
    } cases[] = {
        {"repeated vertices", {{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 0}, {0, 0}}, 1, 6},
        {"bow tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 2, 8},
        {"crossing at a vertex", {{0, 0}, {2, 2}, {4, 4}, {4, 0}, {0, 4}}, 2, 8},
        {"inner loop", {{0, 0}, {4, 0}, {4, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 4}, {0, 4}}, 2, 15 - 4},
        {"there and back", {{0, 0}, {4, 0}, {2, 0}}, 0, 0},
    };
    for (const auto& [name, ring, rings, area] : cases)
    {
        const auto polygon = Rings({ring});
        ASSERT_EQ(polygon->Simplify(), S_OK);
        EXPECT_EQ(Get(polygon, &IGeometry::get_PartCount), rings) << name;
        EXPECT_DOUBLE_EQ(Require(polygon, &IPolygon::get_Area), area) << name;
    }
}

TEST(Shapes, HaveAPointThatStandsForThem)
{
    ComPtr<IPoint> point;
    const auto lopsided = Rings({{{0, 0}, {0, 4}, {4, 4}, {4, 0}}, {{1, 1}, {2, 1}, {2, 3}, {1, 3}}});
    ASSERT_EQ(GetCentroid(lopsided, point.Put()), S_OK);
    // The square of 16 has its middle at x = 2 and the hole of 2 at x = 1.5, so the hole's share
    // is subtracted: 29 / 14.
    EXPECT_DOUBLE_EQ(PositionOf(point)->x, (16 * 2 - 2 * 1.5) / 14);
    // A ring without area cannot be weighed by area; the answer is the middle of its extent.
    ASSERT_EQ(GetCentroid(Rings({{{0, 0}, {4, 2}}}), point.Put()), S_OK);
    EXPECT_EQ(BoundsOf(point), (Bounds{2, 1, 2, 1}));

    // The length is 2 + 8 = 10, so halfway is 5: 2 along the first leg and 3 up the second. The
    // repeated first vertex makes a segment of no length, which must do no harm.
    const auto line = As<IVertexGeometry>(LineThrough({{0, 0}, {0, 0}, {2, 0}, {2, 8}}));
    ASSERT_EQ(GetPointAlong(line, 0.5, point.Put()), S_OK);
    EXPECT_EQ(BoundsOf(point), (Bounds{2, 3, 2, 3}));
    Check(line->Clear());
    // Without vertices the call still succeeds, but the point it gives is empty.
    ASSERT_EQ(GetPointAlong(line, 0.5, point.Put()), S_OK);
    EXPECT_FALSE(PositionOf(point));
}

TEST(Shapes, EnvelopeGrowsAroundACircle)
{
    const auto circle = Create<IPolygon>(CLSID_Polygon);
    ASSERT_EQ(circle->SetCircle(MakePoint({100, 200}), 10), S_OK);
    const auto envelope = MakeEnvelope({0, 0, 1, 1});
    // The circle spans 90 to 110 by 190 to 210, so only the upper limits grow, and they must be
    // exact although the circle is round.
    ASSERT_EQ(envelope->Include(circle), S_OK);
    EXPECT_EQ(BoundsOf(envelope), (Bounds{0, 0, 110, 210}));
}

} // namespace zuvo::test
