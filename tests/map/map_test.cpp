/*
 * Checks maps and page layouts from outside: by the events they send, the pixels they draw and the
 * values their interfaces answer. Tests of events attach a listener to a bare map and compare its
 * log after each step. Tests of drawing run a host with a window and read single pixels, where the
 * colour tells which layer is on top. Most sheets are plain squares of 400 by 400 units, so the
 * point (200, 200) lies in their middle.
 */
#include "map/listeners.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

ComPtr<ILayer> Sheet(COLORREF color)
{
    return MakeLayer({.name = L"Sheet", .features = {{Box(0, 0, 400, 400)}}, .color = color});
}

TEST(Map, AnnouncesItsChangesButNotItsOverlays)
{
    const auto map = MakeMap({});
    const auto view = As<IActiveView>(map);
    const auto listener = Make<ViewListener>(map);
    const auto layer = Sheet(Red);

    Check(view->put_Extent(MakeEnvelope({0, 0, 10, 10})));
    // The 15 is the phases argument of the refresh event, which the listener appends to the name.
    EXPECT_EQ(listener->Take(), (Log{"bounds", "refreshed 15"}));
    Check(map->AddLayer(layer));
    Check(layer->put_Visible(VARIANT_FALSE));
    Check(map->RemoveLayer(layer));
    // Adding and removing each bring a refresh; the lone "contents" between them belongs to the
    // change of visibility.
    EXPECT_EQ(listener->Take(), (Log{"added", "refreshed 15", "contents", "removed", "refreshed 15"}));
    Check(map->put_MapUnits(zuvoUnits::Feet));
    EXPECT_EQ(listener->Take(), (Log{"units", "view units"}));

    // The same layer is now an overlay: it is not counted, neither adding it nor showing it sends
    // an event, and RemoveLayer refuses it.
    Check(map->AddOverlay(layer));
    Check(layer->put_Visible(VARIANT_TRUE));
    EXPECT_EQ(Get(map, &IBasicMap::get_LayerCount), 0);
    EXPECT_EQ(listener->Take(), Log{});
    EXPECT_EQ(map->RemoveLayer(layer), E_INVALIDARG);
}

TEST(Map, DrawsOverlaysAboveItsLayers)
{
    TestHost host;
    const auto overlay = Sheet(Red);
    Check(host.Map()->AddOverlay(overlay));
    // The overlay was added first, so the order of adding alone would put blue on top.
    Check(host.Map()->AddLayer(Sheet(Blue)));
    EXPECT_EQ(host.Pixel({200, 200}), Red);
    Check(host.Map()->RemoveOverlay(overlay));
    EXPECT_EQ(host.Pixel({200, 200}), Blue);
}

TEST(Map, VisibilityFollowsGroupsAndScaleRanges)
{
    const auto inner = Sheet(Red);
    const auto group = MakeGroup(L"Group", {inner});
    TestHost host({group});
    // Asks the map whether the inner layer is visible and checks that the drawn pixel agrees, so
    // each use below tests both the query and the drawing.
    const auto shows = [&] {
        RefreshView(host.ActiveView());
        const bool visible = Get(As<ILayerVisibilityQuery>(host.Map()), &ILayerVisibilityQuery::IsLayerVisible, inner);
        EXPECT_EQ(host.Pixel({200, 200}), visible ? Red : White);
        return visible;
    };
    // One metre for each pixel at 96 pixels to the inch of 0.0254 m, about 1:3780.
    EXPECT_NEAR(Get(As<IMapScaleInfo>(host.Map()), &IMapScaleInfo::get_CurrentScale), 96 / 0.0254, 1e-6);

    EXPECT_TRUE(shows());
    // 1:3780 is smaller than the limit of 1:3000, so the group hides. Halving the extent to 200
    // units brings the scale to about 1:1890, within the range.
    Check(group->put_MinimumScale(3000));
    EXPECT_FALSE(shows());
    host.SetExtent({100, 100, 300, 300});
    EXPECT_TRUE(shows());
    // Only the group is switched off; the inner layer goes with it though its own setting is
    // untouched.
    Check(group->put_Visible(VARIANT_FALSE));
    EXPECT_FALSE(shows());
}

TEST(Map, ListsLayersByInterfaceAndDepth)
{
    const auto inner = Sheet(Red);
    const auto group = MakeGroup(L"Group", {inner});
    const auto bottom = Sheet(Blue);
    const auto map = MakeMap({group, bottom});
    const auto list = [&](IUidValue* filter, bool recursive) {
        return LayersIn(Require(map, &IBasicMap::get_Layers, filter, ToVariantBool(recursive)));
    };
    EXPECT_EQ(list(nullptr, false), (std::vector{group, bottom}));
    // A group comes directly before its members, and the layer below it follows after them.
    EXPECT_EQ(list(nullptr, true), (std::vector{group, inner, bottom}));
    // The filter drops the group itself but still looks inside it.
    EXPECT_EQ(list(MakeUid(IidOf<IFeatureLayerInfo>()), true), (std::vector{inner, bottom}));
}

TEST(Map, KeepsItsPlaceThroughANewSystemAndANewSize)
{
    TestHost host({}, {.extent = {499000, -1000, 501000, 1000}});
    host.Resize({400, 200});
    // The height stays 2000 while the width doubles to 4000, to fit a window twice as wide as
    // high; the centre remains at (500000, 0).
    EXPECT_EQ(host.Extent(), (Bounds{498000, -1000, 502000, 1000}));

    Check(host.Map()->putref_SpatialReference(MakeSystem(Epsg::Wgs84)));
    // The centre, 500000 east in the old system, lies on longitude 9, and 2000 m of height are
    // about 0.018 degrees.
    EXPECT_NEAR(host.Extent().Center().x, 9, 1e-6);
    EXPECT_NEAR(host.Extent().Height(), 0.018, 1e-3);
    EXPECT_EQ(Get(host.Map(), &IMap::get_MapUnits), zuvoUnits::DecimalDegrees);
    EXPECT_EQ(host.Record().hookEvents, std::vector<long>{HookMapUnitsChanged});
}

TEST(EventsConnector, KeepsNoSinkAliveAndLetsOneGoInsideAnEvent)
{
    TestHost host;
    // Taken before the listeners exist, so that an equal count at the end shows both are gone.
    const long objects = ModuleLockCount();
    auto first = Make<ViewListener>(host.Map());
    auto second = Make<ViewListener>(host.Map());
    int calls = 0;
    // The first call releases both listeners, one of them in the middle of its own event. The
    // other must then get no call, and the first none of the later ones, so the count stays at 1.
    first->onCall = second->onCall = [&](const std::string&) {
        ++calls;
        first.Reset();
        second.Reset();
    };
    host.SetExtent({0, 0, 10, 10});

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ModuleLockCount(), objects);
}

TEST(PageLayout, ShowsEachMapInItsFrameAndMovesTheFocus)
{
    TestHost host({Sheet(Red)}, {.kind = zuvoHook::PageLayoutControl, .secondMapLayers = {Sheet(Blue)}});
    const POINT first = host.At(200, 200, host.Map(0));
    const POINT second = host.At(200, 200, host.Map(1));
    const RECT frame = Get(TransformOf(host.Map(1)), &IDisplayTransform::get_DeviceFrame);
    // Two pixels to the right of the second map's frame: white at first, and coloured once that
    // map has the focus.
    const POINT besideSecond{frame.right + 2, second.y};
    EXPECT_EQ(host.Pixel(first), Red);
    EXPECT_EQ(host.Pixel(second), Blue);
    EXPECT_EQ(host.Pixel(besideSecond), White);
    EXPECT_FALSE(Is<IMap>(host.ActiveView()));

    // Neither a point near the window's corner nor one in the map that already has the focus may
    // announce a change.
    Check(host.Helper().UpdateFocusMap(1, 1));
    Check(host.Helper().UpdateFocusMap(first.x, first.y));
    EXPECT_TRUE(host.Record().hookEvents.empty());

    host.Click(second);
    EXPECT_EQ(host.FocusMap(), host.Map(1));
    EXPECT_EQ(host.Record().hookEvents, std::vector<long>{HookFocusMapChanged});
    EXPECT_NE(host.Pixel(besideSecond), White) << "the mark of the focus";
    EXPECT_EQ(Get(host.Helper().AppDisplay(), &IDisplay::get_Transform), TransformOf(host.Map(1)));
    // A map that is not on the page cannot take the focus.
    EXPECT_EQ(host.ActiveView()->putref_FocusMap(MakeMap({})), E_INVALIDARG);
}

TEST(PageLayout, ZoomingThePageKeepsTheScaleOfItsMaps)
{
    TestHost host({Sheet(Red)}, {.kind = zuvoHook::PageLayoutControl});
    const auto transform = TransformOf(host.Map());
    const double scale = Get(transform, &IDisplayTransform::get_Scale);
    host.Wheel(host.At(200, 200), 100);

    // Red now fills all 160,000 pixels, so the page was enlarged, yet the map's own scale stays
    // within one percent.
    EXPECT_EQ(host.CountPixels(Red), 400 * 400);
    EXPECT_NEAR(Get(transform, &IDisplayTransform::get_Scale), scale, scale / 100);
}

} // namespace
} // namespace zuvo::test
