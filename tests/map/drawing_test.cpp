/*
 * Checks drawing by reading single pixels of a test host's view and comparing them with colours
 * worked out from the geometry. Most tests build layers of one feature each, stack them in a host
 * and then draw, overlay or copy the picture. A listener on the map tells a redraw of the layers
 * from a mere refresh, which pixels alone cannot show. In the default view one map unit is one
 * pixel and y runs upwards on the map but downwards on the screen, so map point 100, 100 is pixel
 * 100, 300.
 */
#include "map/listeners.h"
#include "platform/feedback.h"
#include "platform/symbols.h"
#include "support/leak_check.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

ComPtr<ILayer> LayerOf(ComPtr<IGeometry> shape, COLORREF color, long system = TownSystem)
{
    return MakeLayer({.name = L"Layer", .features = {{shape}}, .color = color, .system = system});
}

TEST(Drawing, ShowsEachKindOfShapeWithTheFirstLayerOnTop)
{
    const auto ring = As<IVertexGeometry>(Box(50, 50, 350, 350));
    const Vertex hole[] = {{150, 150}, {250, 150}, {250, 250}, {150, 250}};
    // The second part lies inside the first and so becomes a hole: pixel 200, 200 stays white
    // while 300, 300 is filled.
    Check(ring->AddPart(4, hole));
    constexpr COLORREF Green = RGB(0, 200, 0);
    TestHost host(
        {LayerOf(PointAt(100, 100), Red), LayerOf(LineThrough({{0, 300}, {400, 300}}), Green), LayerOf(ring, Blue)});

    // The point and the line both lie over the filled ring, so red and green here prove that
    // earlier layers cover later ones.
    EXPECT_EQ(host.Pixel({100, 300}), Red);
    EXPECT_EQ(host.Pixel({200, 100}), Green);
    EXPECT_EQ(host.Pixel({300, 300}), Blue);
    EXPECT_EQ(host.Pixel({200, 200}), White);
    EXPECT_EQ(host.Pixel({20, 20}), White);
}

TEST(Drawing, StaysRightWhenVerticesAreBillionsOfPixelsAway)
{
    // The view is 0.002 units wide over 400 pixels, or 0.000005 a pixel, which puts a vertex at
    // 100000 some twenty billion pixels away, far beyond a 32-bit coordinate.
    TestHost host({LayerOf(LineThrough({{-1e5, 1e5}, {1e5, -1e5}}), Red),
                   LayerOf(PolygonOf({{-1e5, -1e5}, {1e5, 1e5}, {1e5, -1e5}}), Blue)},
                  {.extent = {-1e-3, -1e-3, 1e-3, 1e-3}});

    EXPECT_EQ(host.Pixel({300, 300}), Red);
    // The polygon's long side crosses the view where x and y add up to 400. This pixel adds up to
    // 410 and is just inside, the next one to 390 and just outside.
    EXPECT_EQ(host.Pixel({305, 105}), Blue);
    EXPECT_EQ(host.Pixel({295, 95}), White);
}

TEST(Drawing, ProjectsShapesOfAnotherSystem)
{
    // Longitude 9 on the equator falls at x 500000, y 0 in the map's system: 100 units from the
    // left and 100 from the bottom of this view.
    TestHost host({LayerOf(PointAt(9, 0), Red, Epsg::Wgs84)}, {.extent = {499900, -100, 500300, 300}});
    EXPECT_EQ(host.Pixel({100, 300}), Red);
}

TEST(Drawing, ElementsTakeOnlyTheirKindOfSymbolAndLeaveTheLayersCached)
{
    TestHost host({LayerOf(Box(0, 0, 400, 400), Blue)});
    const auto listener = Make<ViewListener>(host.Map());
    const auto symbol = Create<IFillSymbol>(CLSID_FillSymbol);
    const auto outline = Create<ILineSymbol>(CLSID_LineSymbol);
    Check(Require(outline, &ISymbol::get_Color)->put_Packed(Red));
    Check(outline->put_Width(3));
    Check(symbol->putref_Outline(outline));
    Check(symbol->put_Style(FillStyle::OutlineOnly));

    const auto element = Create<IGraphicElement>(CLSID_PolygonElement);
    EXPECT_EQ(element->putref_Symbol(outline), E_INVALIDARG);
    Check(element->putref_Symbol(symbol));
    // The first vertex is not repeated at the end, so the left side from 100, 300 back to 100, 100
    // has to be added when the outline is drawn.
    Check(element->putref_Geometry(PolygonOf({{100, 100}, {300, 100}, {300, 300}, {100, 300}})));
    Check(host.Map()->AddGraphic(element));

    EXPECT_EQ(host.Pixel({101, 200}), Red) << "the side that closes the ring";
    EXPECT_EQ(host.Pixel({200, 200}), Blue);
    // A refresh without "layers drawn" means that the layers came from the cache and just the
    // element was drawn anew.
    EXPECT_EQ(listener->Take(), Log{"refreshed 8"});
}

TEST(Drawing, DrawIntoGivesThePictureOfTheCacheAndLeavesTheViewAlone)
{
    TestHost host({LayerOf(PointAt(2, 200), Red), LayerOf(Box(0, 0, 200, 300), Blue)});
    const auto listener = Make<ViewListener>(host.Map());
    const HDC cache = Require(host.Helper().FocusScreen(), &IScreenDisplay::get_CacheDC, DisplayCache::LastDrawing);
    const Surface picture(420, 400);
    const RECT frame{20, 0, 420, 400};
    Check(host.ActiveView()->DrawInto(picture, 96, &frame, nullptr, nullptr));

    // The frame starts at 20, so each cache pixel is found 20 further right in the picture. The
    // samples sit on both sides of the box's top edge at 100 and of its right edge at 200.
    for (const POINT at : {POINT{2, 200}, {100, 100}, {100, 99}, {199, 200}, {200, 200}})
        EXPECT_EQ(GetPixel(picture, at.x + 20, at.y), GetPixel(cache, at.x, at.y)) << at.x << ", " << at.y;
    EXPECT_EQ(GetPixel(picture, 22, 200), Red);
    EXPECT_EQ(GetPixel(picture, 19, 200), RGB(0, 0, 0)) << "outside the frame";
    // There is no refresh or change of bounds in the log, so drawing elsewhere did not disturb the
    // view.
    EXPECT_EQ(listener->Take(), Log{"layers drawn"});
}

TEST(Drawing, DrawCacheWipesWhatAToolDrewIntoTheWindow)
{
    TestHost host({LayerOf(Box(0, 0, 400, 400), Blue)});
    // Paints straight into the window behind the cache's back. Copying the left half back must
    // then leave the right half red.
    FillSolid(ClientDC(host.ViewWindow()), {0, 0, 400, 400}, Red);
    const RECT left{0, 0, 200, 400};
    Check(host.Helper().AppDisplay()->DrawCache(DisplayCache::LastDrawing, &left));

    EXPECT_EQ(host.Pixel({100, 100}), Blue);
    EXPECT_EQ(host.Pixel({300, 100}), Red);
}

TEST(RectangleFeedback, FollowsTheMouseSurvivesAPaintAndLeavesNoTrace)
{
    constexpr COLORREF Black = RGB(0, 0, 0);
    TestHost host({LayerOf(Box(0, 0, 400, 400), Blue)});
    auto band = Create<IRubberBand>(CLSID_RectangleFeedback);
    EXPECT_EQ(band->Start(MakePoint({100, 300})), E_UNEXPECTED);
    Check(band->putref_Display(host.Helper().AppDisplay()));
    Check(band->Start(MakePoint({100, 300})));
    Check(band->MoveTo(MakePoint({200, 200})));
    Check(band->MoveTo(MakePoint({300, 100})));
    // The right side of the first band ran through here. It has to be wiped when the band moves on
    // to 300.
    EXPECT_EQ(host.Pixel({200, 150}), Blue);
    EXPECT_EQ(host.Pixel({300, 150}), Black);
    RefreshView(host.ActiveView());
    EXPECT_EQ(host.Pixel({300, 150}), Black);

    // The drag went right and down, yet the bounds come back with the smaller values first.
    EXPECT_EQ(BoundsOf(Require(band, &IRubberBand::Stop)), (Bounds{100, 100, 300, 300}));
    EXPECT_EQ(host.CountPixels(Blue), 400 * 400);

    Check(band->Start(MakePoint({100, 300})));
    Check(band->MoveTo(MakePoint({300, 100})));
    // Letting go of a band that was never stopped must wipe it from the screen as well.
    band.Reset();
    EXPECT_EQ(host.CountPixels(Blue), 400 * 400);
}

TEST(Drawing, LeaksNothing)
{
    // The host lives inside the lambda, so it is torn down before the leaks are counted, with a
    // flash still held and a resize just done.
    const auto work = [] {
        TestHost host({LayerOf(PointAt(9, 9), Red), LayerOf(Box(0, 0, 90, 90), Blue)},
                      {.kind = zuvoHook::PageLayoutControl});
        host.HoldFlashes();
        Check(host.Actions().DoAction(Box(0, 0, 50, 50), HookAction::Flash));
        host.Resize({300, 200});
    };
    EXPECT_EQ(LeaksOf(work), "");
}

} // namespace
} // namespace zuvo::test
