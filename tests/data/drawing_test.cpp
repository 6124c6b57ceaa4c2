/*
 * Draws small maps into an off-screen surface and reads back single pixels to learn which layer or
 * symbol ended up on top. Each reading redraws the whole map on white, so changes made to a layer
 * between two readings show in the second. The cases cover stacking within a group, large layers
 * with a selection, and drawing in another coordinate system.
 */
#include "framework/gdi.h"
#include "platform/export.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr RECT Frame{0, 0, 100, 100};
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF White = RGB(255, 255, 255);

COLORREF ColorAt(IMap* map, const Bounds& view, POINT pixel)
{
    Check(As<ITransformOutput>(TransformOf(map))->put_MatchesScreen(VARIANT_TRUE));
    const Surface surface(Width(Frame), Height(Frame));
    // Pixels that no layer touches keep this white, which the tests use as the sign that nothing
    // was drawn.
    FillSolid(surface, Frame, White);
    // The view is given in the map's own coordinate system. A view from 0 to 100 makes one unit
    // one pixel, with y running upwards in the map and downwards on the surface.
    const auto bounds = MakeEnvelope(view, Get(map, &IBasicMap::get_SpatialReference));
    Check(As<IActiveView>(map)->DrawInto(surface, USER_DEFAULT_SCREEN_DPI, &Frame, bounds, nullptr));
    return GetPixel(surface, pixel.x, pixel.y);
}

TEST(Drawing, AGroupDrawsItsTopLayerLastAndLeavesOutWhatIsHiddenOrOutOfRange)
{
    const auto top = MakeLayer({L"Top", {{Box(0, 0, 100, 100)}}, {}, Red});
    const auto bottom = MakeLayer({L"Bottom", {{Box(0, 0, 100, 100)}}, {}, Green});
    const auto map = MakeMap({MakeGroup(L"Both", {top, bottom})});
    const auto color = [&] { return ColorAt(map, {0, 0, 100, 100}, {50, 50}); };
    EXPECT_EQ(color(), Red);
    top->put_MinimumScale(1000);
    EXPECT_EQ(color(), Green);
    bottom->putref_Symbol(nullptr);
    // The default symbol's colour is not fixed here, so the check only demands that something
    // other than the old green was drawn.
    EXPECT_TRUE(color() != Green && color() != White) << "a default symbol";
    bottom->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(color(), White);
}

TEST(Drawing, EveryBatchOfFeaturesIsDrawnAndTheSelectionOverThem)
{
    constexpr long Count = 10000;
    // Object ids count from 1, so 9,999 features share the left point and number 10,000 stands
    // alone at x 80. The one after it lies far outside the view.
    std::vector<FeatureSpec> features(Count - 1, {PointAt(20, 50)});
    features.push_back({PointAt(80, 50)});
    features.push_back({PointAt(5000, 50)});
    const auto layer = MakeLayer({L"Points", features, {}, Red});
    const auto map = MakeMap({layer});
    EXPECT_EQ(ColorAt(map, {0, 0, 100, 100}, {20, 50}), Red);
    EXPECT_EQ(ColorAt(map, {0, 0, 100, 100}, {80, 50}), Red);

    // Selects the feature at x 80. The left point must stay red while the right one changes
    // colour.
    Check(As<ILayerSelection>(layer)->put_IsSelected(Count, VARIANT_TRUE));
    EXPECT_EQ(ColorAt(map, {0, 0, 100, 100}, {20, 50}), Red);
    EXPECT_NE(ColorAt(map, {0, 0, 100, 100}, {80, 50}), Red);
}

TEST(Drawing, LayersLandAtTheirPlaceInAMapOfAnotherSystem)
{
    // 9° E is this zone's central meridian, at easting 500,000; 45° N is at northing 4,982,950.
    const auto photo = MakeRasterLayer(L"Photo", {470000, 4952950, 530000, 5012950}, 0);
    // Cells run from the top row down and from left to right: red and green above, blue and black
    // below, each 30,000 units wide.
    const COLORREF cells[] = {Red, Green, Blue, 0};
    Check(Get(photo, &IRasterLayer::get_Raster)->SetCells({2, 2}, cells));
    const auto marks =
        MakeLayer({L"Marks", {{PointAt(500000, 4982950)}, {PointAt(700000, 6000000)}}, {}, RGB(9, 9, 9)});
    const auto map = MakeMap({marks, photo}, Epsg::Wgs84);

    // The view spans one degree over 100 pixels. Near 45° N the photo covers about 76 pixels
    // across and 54 down, so 5, 50 and 50, 90 fall outside it. The mark in the centre wins over
    // the photo because its layer is first in the map.
    const std::pair<POINT, COLORREF> expected[] = {{{47, 30}, Red},  {{53, 30}, Green}, {{20, 53}, Blue},
                                                   {{5, 50}, White}, {{50, 90}, White}, {{50, 50}, RGB(9, 9, 9)}};
    for (const auto& [pixel, color] : expected)
        EXPECT_EQ(ColorAt(map, {8.5, 44.5, 9.5, 45.5}, pixel), color) << pixel.x << ", " << pixel.y;
}

} // namespace
} // namespace zuvo::test
