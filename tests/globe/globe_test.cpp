/*
 * Checks the globe from two sides: by the colors read back from its pixels and by the features
 * that picking finds there. AtPlace turns degrees into a window position for the camera as it
 * stands, so the tests ask for it again after each move. Land builds the layers, Pick sends the
 * question to the globe display, and HitsIn turns the answer into names that can be compared in
 * order.
 */
#include "framework/text.h"
#include "support/environment.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr COLORREF Red = RGB(200, 0, 0);
constexpr COLORREF Green = RGB(0, 160, 0);

ComPtr<IFeatureLayerInfo> Land(const wchar_t* name, std::vector<FeatureSpec> features, COLORREF color = Green)
{
    return MakeLayer({.name = name, .features = std::move(features), .color = color, .system = Epsg::Wgs84});
}

ComPtr<IHitSet> Pick(const TestHost& host, POINT at, bool topMostOnly = false)
{
    // The layers are read from the active view's map at each call, so a test can change a layer
    // between two picks.
    const auto layers = Require(As<IBasicMap>(host.ActiveView()), &IBasicMap::get_Layers, nullptr, VARIANT_TRUE);
    return Require(As<IGlobePicker>(host.GlobeDisplay()), &IGlobePicker::Pick,
                   Get(host.Helper(), &CHookHelper::get_Viewer), at.x, at.y, 3, layers, ToVariantBool(topMostOnly),
                   nullptr);
}

// Each as the layer's name and the feature's identifier.
std::vector<std::wstring> HitsIn(IHitSet* hits)
{
    // The names keep the order of the hits, so a comparison also checks that the upper layer comes
    // first.
    std::vector<std::wstring> names;
    for (IHit* hit : ElementsOf<IHit>(Require(hits, &IHitSet::get_Hits)))
    {
        names.push_back(Format(L"%s %ld", Get(As<ILayer>(Get(hit, &IHit::get_Owner)), &ILayer::get_Name),
                               Get(As<IRow>(Get(hit, &IHit::get_Object)), &IRow::get_ObjectId)));
    }
    return names;
}

using Names = std::vector<std::wstring>;

} // namespace

TEST(Globe, DrapesItsLayersWherePickingFindsThem)
{
    const auto top = Land(L"Top", {{Box(5, 5, 15, 15)}}, Red);
    // Identifiers count from 1 in this order. Features 2 and 3 meet at the 180th meridian, so they
    // lie on the far side while the camera faces longitude 0.
    const auto land = Land(L"Land", {{Box(-20, -20, 20, 20)}, {Box(150, -30, 180, 30)}, {Box(-180, -30, -150, 30)}});
    const TestHost host({top, land}, OnGlobe());

    EXPECT_TRUE(host.Helper().IsGlobe());
    // A globe offers no focus map, which is why Pick goes through the active view.
    EXPECT_EQ(host.FocusMap(), nullptr);
    EXPECT_EQ(host.Pixel(host.AtPlace(10, 10)), Red);
    EXPECT_EQ(host.Pixel(host.AtPlace(-10, 10)), Green);
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(10, 10))), (Names{L"Top 1", L"Land 1"}));
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(10, 10), true)), Names{L"Top 1"});
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(0, 0))), Names{L"Land 1"}) << "the far side lies on the same ray";
    // The window's corner looks past the globe into space.
    EXPECT_EQ(HitsIn(Pick(host, {2, 2})), Names());

    top->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(10, 10))), Names{L"Land 1"});

    // From above 179, the places at 172 and -172 are on either side of the date line and must both
    // be drawn. The second is in the range -180 to -150, which is feature 3.
    host.Camera()->LookAt(179, 0, 8e6);
    EXPECT_EQ(host.Pixel(host.AtPlace(172, 0)), Green);
    EXPECT_EQ(host.Pixel(host.AtPlace(-172, 0)), Green);
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(-172, 0))), Names{L"Land 3"});
}

TEST(Globe, KeepsTheGroundUnderTheMouseWhileItTurnsAndZooms)
{
    TestHost host({Land(L"Land", {{Box(-20, -20, 20, 20)}})}, OnGlobe());
    const POINT target{240, 180};
    // After the drag, the place that was grabbed must appear where the mouse let go, within a few
    // pixels.
    host.Drag(host.AtPlace(0, 0), target);
    EXPECT_NEAR(host.AtPlace(0, 0).x, target.x, 4);
    EXPECT_NEAR(host.AtPlace(0, 0).y, target.y, 4);

    // Reads the camera anew at each call, so it can be compared before and after a movement.
    const auto observerHeight = [&] { return PositionOf(Get(host.Camera(), &ICamera::get_Observer))->z; };
    const double before = observerHeight();
    // The wheel turns over the place now at the target. That place must stay there, which shows
    // that zooming centers on the mouse and not on the middle of the window.
    host.Wheel(host.AtPlace(0, 0), 3);
    EXPECT_LT(observerHeight(), before * 0.8);
    EXPECT_NEAR(host.AtPlace(0, 0).x, target.x, 6);

    ASSERT_EQ(host.Actions().DoAction(MakePoint({120, -40}, MakeSystem(Epsg::Wgs84)), HookAction::ZoomTo), S_OK);
    EXPECT_NEAR(host.AtPlace(120, -40).x, 200, 1);
    EXPECT_LT(observerHeight(), 1e6);
}

TEST(Globe, SolidsStandOnTheGroundWhichAnElevationLayerRaises)
{
    // Declared before the host, so the folder outlives the host that opens a file in it.
    const TemporaryFolder folder;
    // The tower is a square of 0.001 degrees, about 111 m, and its height of 200 comes from the
    // property H.
    const auto document = folder.Write("towers.json", R"({"maps": [{"name": "M", "system": 4326, "layers": [
        {"name": "Towers", "extrude": "H", "features": {"type": "Feature", "properties": {"H": 200},
         "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [0.001, 0], [0.001, 0.001], [0, 0.001], [0, 0]]]}}}]}]})");
    const TestHost host({}, OnGlobe(zuvoHook::DocumentViewer));
    ASSERT_EQ(NqOpenFile(host.Control(), document.c_str(), nullptr), S_OK);
    host.Camera()->LookAt(0.0005, 0, 2000);

    // Aims at height 150 on the wall along latitude 0, below the tower's top. The ray meets the
    // solid twice, and KeepOnePerObject must leave a hit at the height aimed at.
    const auto hits = Pick(host, host.AtPlace(0.0005, 0, 150));
    EXPECT_EQ(HitsIn(hits).size(), 2) << "in through one wall, out through the other";
    hits->KeepOnePerObject();
    ASSERT_EQ(HitsIn(hits), Names{L"Towers 1"});
    const auto hit = ElementsOf<IHit>(Get(hits, &IHitSet::get_Hits)).front();
    EXPECT_NEAR(PositionOf(Get(hit, &IHit::get_Point))->z, 150, 5);
    // The tower ends at longitude 0.001, so at 0.002 there is only bare ground, which is no hit.
    EXPECT_EQ(HitsIn(Pick(host, host.AtPlace(0.002, 0))), Names());

    const auto ground = As<IGlobeGround>(host.GlobeDisplay());
    // The elevation layer has no features, so the ground's height is just the 500 given with it.
    // The ground point comes in the globe's own space and has to be turned into degrees and height
    // before it can be compared.
    ground->SetElevation(Land(L"Plateau", {}), 500);
    const WKSPointZ point = Require(ground, &IGlobeGround::get_GroundPoint, 200, 200);
    EXPECT_NEAR(Require(host.Camera(), &IGlobeCamera::ToGeographic, point).z, 500, 0.01);
}

} // namespace zuvo::test
