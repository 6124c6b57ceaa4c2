/*
 * Drives the measure tool as a user would, with mouse, keys, toolbar buttons and menus, inside a
 * host that owns a map or a page. MeasureHost makes the tool current, which opens the measure
 * window. Clicks and moves then reach the tool through the host, and the tests read back the
 * window's text, in which a bar stands for a line break, and the pixels of the view. A measurement
 * runs from its first click until it is finished or cancelled. Since the window is found without
 * naming a host, one host at a time is alive in each test.
 */
#include "measure_window.h"
#include "module/module.h"
#include "platform/tool_state.h"
#include "resources/picture_ids.h"
#include "support/test_host.h"
#include "zuvoControls/measure.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using enum MeasureButton;

// Pixels of this colour are counted as the rubber band, so nothing else in a tested view may be
// drawn in pure black.
constexpr COLORREF BandColor = RGB(0, 0, 0);

// A pixel is half a degree.
const HostOptions World{.extent = {-100, -100, 100, 100}, .system = Epsg::Wgs84};

// A host whose current tool is Measure, with the window out of the view's way.
class MeasureHost : public TestHost
{
public:
    // The base class is built before m_tool, so the host already exists when UseTool makes the
    // tool current.
    explicit MeasureHost(const std::vector<ComPtr<ILayer>>& layers = {}, const HostOptions& options = {})
        : TestHost(layers, options), m_tool(UseTool(CLSID_ControlsMapMeasureTool))
    {
        // The window keeps its size and goes 10 pixels to the right of the frame. Pending messages
        // are handled next, so that the part of the view it covered is painted again before a test
        // reads pixels.
        SetWindowPos(MeasureWindow(), nullptr, ScreenRect(FrameWindow()).right + 10, 0, 0, 0, SWP_NOSIZE);
        PumpMessages();
    }

    ITool* Tool() const { return m_tool; }
    // Idle means that no measurement is under way. It turns false with the first click of a line
    // or an area, and true again when that is finished or cancelled.
    bool IsIdle() const { return Get(As<IJhToolState>(m_tool), &IJhToolState::get_ToolState); }

    // Each click follows a move to the same place, as with a real mouse. The cursor rests on the
    // last position, so the result text read afterwards includes the segment that leads there.
    void ClickThrough(std::initializer_list<Vertex> positions)
    {
        for (const Vertex& position : positions)
        {
            Move(At(position.x, position.y));
            Click(At(position.x, position.y));
        }
    }

private:
    ComPtr<ITool> m_tool;
};

// Without a path Choose picks nothing and just returns the menu's lines. The last one would read
// "Great Elliptic (disabled)" while the type is locked, so the bare name proves that it can be
// chosen.
bool CanChooseType()
{
    return Choose(Type).back() == L"Great Elliptic";
}

TEST(MeasureTool, IsEnabledWithPermissionAndSomeUnitAndIgnoresInputBeforeItsClick)
{
    const TestHost host;
    const auto command = host.AddCommand(CLSID_ControlsMapMeasureTool);
    EXPECT_EQ(Get(command, &ICommand::get_Caption), L"Measure");
    // One known unit is enough. With the map unit unknown the distance unit still carries the
    // command. With both unknown it is disabled, and feet as the map unit enable it again.
    // Permission is a separate condition that no unit can replace.
    host.Map()->put_MapUnits(zuvoUnits::Unknown);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Map()->put_DistanceUnits(zuvoUnits::Unknown);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    host.Map()->put_MapUnits(zuvoUnits::Feet);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::Measure, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));

    const auto tool = As<ITool>(command);
    // The tool exists but its OnClick has not run. Each handler must answer S_FALSE and, as the
    // next check shows, none may open the window.
    for (const HRESULT result : {tool->OnMouseDown(LeftButton, 0, 1, 1), tool->OnMouseMove(0, 0, 2, 2),
                                 tool->OnMouseUp(LeftButton, 0, 2, 2), tool->OnDblClick(), tool->OnKeyDown('S', 0)})
        EXPECT_EQ(result, S_FALSE);
    EXPECT_FALSE(MeasureWindow());
}

TEST(MeasureTool, AModeButtonMakesTheToolCurrentAndTheWindowGoesWithItsHookOrTool)
{
    for (const zuvoHook kind : {zuvoHook::MapControl, zuvoHook::Application})
    {
        {
            // The host lives in an inner block so that it is destroyed, with its tool, before the
            // last check looks for the window.
            const MeasureHost host({}, {.kind = kind});
            host.ChooseTool(nullptr);
            // The window stays open while no tool is current, and pushing one of its mode buttons
            // brings the tool back without a click on the command.
            Push(Area);
            EXPECT_TRUE(SameObject(host.CurrentTool(), host.Tool()));

            const auto command = As<ICommand>(host.Tool());
            // A second OnCreate takes the window away even though the hook is the same. The click
            // that follows opens a new one in line mode, and the area mode chosen before is not
            // carried over.
            command->OnCreate(host.Hook());
            EXPECT_FALSE(MeasureWindow());
            command->OnClick();
            EXPECT_TRUE(StateOf(Line) & TBSTATE_PRESSED);
        }
        EXPECT_FALSE(MeasureWindow());
    }
}

TEST(MeasureTool, AddsUpFinishedLinesButNotCancelledOnes)
{
    MeasureHost host;
    Push(ShowTotal);
    // A right click must not begin a line.
    host.Click(host.At(10, 10), NoShiftKey, RightButton);
    EXPECT_TRUE(host.IsIdle());
    // The committed part is 30 metres. The move adds an open segment of 40, so the text already
    // shows a length and a sum of 70 before anything is finished.
    host.ClickThrough({{100, 100}, {130, 100}});
    host.Move(host.At(130, 140));
    EXPECT_EQ(ResultText(), L"Line measurement (Planar)|Segment: 40.000000 Meters|Length: 70.000000 Meters||"
                            L"Sum Lengths: 70.000000 Meters");
    // The band is about 70 pixels long. The limit of 60 leaves room for pixels that are drawn
    // differently, such as those under a mark.
    EXPECT_GT(host.CountPixels(BandColor), 60);
    host.DoubleClick(host.At(130, 140));
    EXPECT_EQ(host.CountPixels(BandColor), 0);

    // Escape discards these 300 metres, and the double click after it adds nothing either. Only
    // the 5 metres finished with Return join the 70, which makes 75.
    host.ClickThrough({{0, 200}, {300, 200}});
    host.Key(VK_ESCAPE);
    host.DoubleClick(host.At(300, 200));
    host.ClickThrough({{200, 10}, {200, 15}});
    host.Key(VK_RETURN);
    EXPECT_EQ(ResultValue(L"Sum Lengths"), 75);

    // Switching the total off and on again starts it from zero, so the next line of 2 metres
    // stands alone.
    Push(ShowTotal);
    Push(ShowTotal);
    host.ClickThrough({{200, 20}, {200, 22}});
    EXPECT_EQ(ResultValue(L"Sum Lengths"), 2);
}

TEST(MeasureTool, AClickCommitsTheLengthThatTheCurveShowed)
{
    // The clicks land a pixel or two beside the airports and snap to them. That is why the lengths
    // can match the exact ones between the two points, to a millimetre, at half a degree per
    // pixel.
    MeasureHost host({MakeLayer({.name = L"Airports",
                                 .features = {{PointAt(-73.78, 40.64)}, {PointAt(-0.46, 51.47)}},
                                 .system = Epsg::Wgs84})},
                     World);
    Choose(Units, {L"Distance", L"Meters"});
    for (const auto& [type, meters] : {std::pair{L"Geodesic", 5'554'747.740}, std::pair{L"Loxodrome", 5'773'992.957}})
    {
        Choose(Type, {type});
        // A change to the layers reaches the tool too. It must not be taken for a change of units,
        // which would reset what was just chosen.
        host.Map()->AddLayer(MakeGroup(L"Not a change of units", {}));
        host.ClickThrough({{-73, 41}, {-1, 51}});
        EXPECT_NEAR(ResultValue(L"Length"), meters, 0.001);
        // Latitude 95 has no place on the curve, so this click must add no vertex. The move back
        // to the first airport then gives there and back, twice the length, with twice the
        // tolerance.
        host.Click(host.At(0, 95)); // beside the earth
        host.Move(host.At(-73, 41));
        EXPECT_NEAR(ResultValue(L"Length"), 2 * meters, 0.002);
        EXPECT_TRUE(ResultText().starts_with(Format(L"Line measurement (%s)|", type)));
        host.Key(VK_RETURN);
    }
}

TEST(MeasureTool, TheRubberBandFollowsTheChosenCurve)
{
    MeasureHost host({}, World);
    // Between these ends the great ellipse climbs to about 63.4 degrees: on a sphere tan 45° / cos
    // 60° = 2, and atan 2 = 63.4°. The loxodrome stays on the parallel of 45. One pixel up or down
    // is allowed, which is half a degree.
    for (const auto& [type, latitude] : {std::pair{L"Great Elliptic", 63.5}, std::pair{L"Loxodrome", 45.0}})
    {
        Choose(Type, {type});
        host.ClickThrough({{-60, 45}, {60, 45}});
        const POINT middle = host.At(0, latitude);
        EXPECT_TRUE(std::ranges::any_of(std::array{-1, 0, 1}, [&](int offset) {
            return host.Pixel({middle.x, middle.y + offset}) == BandColor;
        })) << latitude;
        // Cancelling removes the band, so that the next curve isn't judged by pixels of this one.
        host.Key(VK_ESCAPE);
    }
}

TEST(MeasureTool, MeasuresInThePlaneOnAMapWithoutASystem)
{
    MeasureHost host({MakeLayer({L"Roads", {{LineThrough({{0, 300}, {220, 300}})}}})});
    // Without a system neither the chosen loxodrome nor the metres set on the map can be applied.
    // The text must say planar and unknown units: 30 across and 40 up give 50. Features follow the
    // same rule.
    host.Map()->putref_SpatialReference(nullptr);
    host.Map()->put_DistanceUnits(zuvoUnits::Meters);
    host.SetExtent({0, 0, 400, 400});
    Choose(Type, {L"Loxodrome"});
    host.ClickThrough({{10, 10}, {40, 50}});
    EXPECT_EQ(ResultText(),
              L"Line measurement (Planar)|Segment: 50.000000 Unknown Units|Length: 50.000000 Unknown Units");

    host.Key(VK_RETURN);
    Push(Feature);
    host.ClickThrough({{100, 301}});
    EXPECT_EQ(ResultText(), L"Line feature (Planar)|Length: 220.000000 Unknown Units");
}

TEST(MeasureTool, AnotherModeFinishesTheMeasurementUnderWay)
{
    MeasureHost host({MakeLayer({L"Roads", {{LineThrough({{0, 300}, {220, 300}})}}})});
    Push(ShowTotal);
    // These 40 metres are still under way when the mode changes. Switching to Feature finishes
    // them rather than dropping them, so the road of 220 brings the sum to 260.
    host.ClickThrough({{10, 10}, {50, 10}});
    Push(Feature);
    host.ClickThrough({{100, 301}});
    EXPECT_TRUE(host.IsIdle());
    EXPECT_EQ(ResultText(), L"Line feature (Planar)|Length: 220.000000 Meters||Sum Lengths: 260.000000 Meters");

    Push(Area);
    // The triangle is finished by the change to Line, but its perimeter must not leak into the sum
    // of lengths: 260 plus the open 50 gives 310.
    host.ClickThrough({{10, 50}, {50, 50}, {50, 90}});
    Push(Line);
    host.ClickThrough({{100, 100}, {130, 140}});
    EXPECT_EQ(ResultText(), L"Line measurement (Planar)|Segment: 50.000000 Meters|Length: 50.000000 Meters||"
                            L"Sum Lengths: 310.000000 Meters");
}

TEST(MeasureTool, AParcelDrawnWithSnappingHasTheAreaOfTheFeature)
{
    // The corners lie at quarters of a metre, so clicks that miss them by a few metres can give
    // these figures only if they snap. The box is 100.5 by 50: perimeter 2 × 150.5 = 301, area
    // 5,025. The parcels sit inside a group, so the search for layers has to go into groups.
    MeasureHost host({MakeGroup(L"Land", {MakeLayer({L"Parcels", {{Box(100.25, 100.25, 200.75, 150.25)}}})})});
    Push(Area);
    host.ClickThrough({{103, 98}, {198, 103}, {203, 152}, {98, 147}});
    EXPECT_EQ(ResultText(), L"Area measurement|Segment: 100.500000 Meters|Perimeter: 301.000000 Meters|"
                            L"Area: 5,025.000000 Square Meters");
    host.Key(VK_RETURN);

    Push(Feature);
    // Held flashes stay on the screen, which lets the last check see that the clicked feature is
    // flashing.
    host.HoldFlashes();
    host.Click(host.At(150, 120));
    EXPECT_EQ(ResultText(), L"Polygon feature|Perimeter: 301.000000 Meters|Area: 5,025.000000 Square Meters");
    EXPECT_TRUE(host.IsFlashing(host.At(150, 120)));
}

TEST(MeasureTool, SnapsToEdgesOfShownLayersUnlessSpaceIsHeld)
{
    const auto roads = MakeLayer({L"Roads", {{LineThrough({{0, 200}, {400, 200}})}}});
    MeasureHost host({roads});
    // Moves straight up from the start at y = 100 while the road lies at y = 200. Snapping
    // therefore shows as a length of exactly 100, and a free cursor as y minus 100.
    const auto lengthTo = [&](double y) {
        host.Move(host.At(100, y));
        return ResultValue(L"Length");
    };
    // Read before the first click, while no snapping mark can be there, so that later readings
    // have something to compare with. The place is 2 above the road, where the mark reaches but
    // the road does not.
    const COLORREF ground = host.Pixel(host.At(100, 202));
    host.ClickThrough({{100, 100}});
    // From 195 the road is 5 away and attracts the cursor. From 190, at a distance of 10, it no
    // longer does.
    EXPECT_EQ(lengthTo(195), 100);
    EXPECT_NE(host.Pixel(host.At(100, 202)), ground) << "the mark";
    EXPECT_EQ(lengthTo(190), 90);
    {
        const HeldKey space(VK_SPACE);
        EXPECT_EQ(lengthTo(196), 96);
    }
    roads->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(lengthTo(197), 97);

    roads->put_Visible(VARIANT_TRUE);
    // Snaps once more so that a mark is on the screen. Leaving the tool must then wipe it from the
    // view.
    lengthTo(198);
    host.ChooseTool(nullptr);
    EXPECT_EQ(host.Pixel(host.At(100, 202)), ground);
}

TEST(MeasureTool, EveryEndOfAMeasurementFreesTheTypeMenuAndTheView)
{
    MeasureHost host;
    // The ways a measurement can end: the escape key, another tool, a reset by the program,
    // closing the window, and a change of the map's distance unit. All must leave the same state
    // behind.
    const std::function<void()> ends[] = {
        [&] { host.Key(VK_ESCAPE); },
        [&] { Get(host.Tool(), &ITool::Deactivate); },
        [&] { As<IMeasureTool>(host.Tool())->Reset(); },
        [&] {
            Send(MeasureWindow(), WM_SYSCOMMAND, SC_CLOSE);
            // The mouse usually moves on after the window is closed. That move must not revive the
            // measurement or its band.
            host.Move({1, 1});
        },
        [&] {
            host.Map()->put_DistanceUnits(zuvoUnits::Miles);
            EXPECT_FALSE(IsWindowVisible(MeasureWindow()));
        },
    };
    for (const auto& end : ends)
    {
        host.ClickThrough({{10, 10}, {90, 10}});
        // Some ends leave the window hidden, so this also checks that the next round's result
        // brings it back.
        EXPECT_TRUE(IsWindowVisible(MeasureWindow()));
        EXPECT_FALSE(host.IsIdle() || CanChooseType());
        end();
        EXPECT_TRUE(host.IsIdle() && CanChooseType());
        EXPECT_EQ(host.CountPixels(BandColor), 0);
    }
}

TEST(MeasureTool, AWindowHiddenByKeyReturnsWithTheNextResultAndLeavesTheKeysToTheMap)
{
    MeasureHost host;
    host.Key('H');
    // A first click alone has no length to show, so the window stays hidden. The move after it
    // produces the first result and with it the window.
    host.ClickThrough({{10, 10}});
    EXPECT_FALSE(IsWindowVisible(MeasureWindow()));
    host.Move(host.At(20, 10));
    EXPECT_TRUE(IsWindowVisible(MeasureWindow()));
    // Showing the window must not take the focus, or the next keys would go to it instead of the
    // map. H then hides it and S shows it.
    EXPECT_EQ(GetFocus(), host.ViewWindow());
    host.Key('H');
    host.Key('S');
    EXPECT_TRUE(IsWindowVisible(MeasureWindow()));
}

TEST(MeasureTool, OnAPageMeasuresTheMapUnderTheCursor)
{
    MeasureHost host({}, {.kind = zuvoHook::PageLayoutControl});
    // This corner of the page lies outside the maps, where the tool shows a plain arrow and there
    // is nothing to measure.
    host.Move({1, 1});
    EXPECT_EQ(host.Cursor(), LoadCursorW(nullptr, IDC_ARROW));
    host.Move(host.At(200, 200, host.Map(0)));
    EXPECT_EQ(host.Cursor(), ResourceCursor(IDCUR_MEASURE));

    const auto second = host.Map(1);
    // The second map gets a scale of its own, so that a length worked out with the first map's
    // scale would be wrong.
    As<IActiveView>(second)->put_Extent(MakeEnvelope({0, 0, 4000, 4000}));
    const POINT from = host.At(1000, 2000, second);
    const POINT to = host.At(3000, 2000, second);
    host.Click(from);
    host.Move(to);
    EXPECT_TRUE(SameObject(host.FocusMap(), second));
    // A pixel rarely falls exactly on 1000 or 3000, so the expected length comes from the
    // positions of the pixels used. Both have the same height, which leaves the difference in x.
    EXPECT_NEAR(ResultValue(L"Length"), host.PositionAt(to, second).x - host.PositionAt(from, second).x, 1e-6);
}

TEST(MeasureFeature, PrefersPointsThenTheNearestLineThenPolygons)
{
    // The point needs both a height and ZAware for the text to have a Z line.
    const auto mast = MakePoint({50, 50, 12});
    mast->put_ZAware(VARIANT_TRUE);
    const Vertex wells[] = {{300, 300}, {310, 310}};
    const auto hidden = MakeLayer({L"Hidden", {{PointAt(200, 50)}}});
    hidden->put_Visible(VARIANT_FALSE);
    MeasureHost host({hidden, MakeLayer({L"Parcels", {{Box(0, 0, 250, 100)}}}),
                      MakeLayer({L"Roads", {{LineThrough({{0, 53}, {210, 53}})}, {LineThrough({{0, 49}, {220, 49}})}}}),
                      MakeLayer({L"Masts", {{mast}}}), MakeLayer({L"Wells", {{MakeShape(CLSID_Multipoint, wells)}}}),
                      MakeRasterLayer(L"Aerial", {0, 0, 400, 400}, RGB(90, 90, 90))});
    Push(Feature);
    Push(ShowTotal);

    // The first click ignores the hidden point, passes over the parcel and takes the road 1 away
    // rather than the one 3 away. The second lies right on a road, yet the mast nearby wins. At 51
    // both roads are equally far and the first in the layer is taken: 220 + 210 = 430. The
    // multipoint has no single position, so only its title appears. The last click hits just the
    // raster and leaves the text as it was.
    const std::pair<Vertex, const wchar_t*> clicks[] = {
        {{200, 50}, L"Line feature (Planar)|Length: 220.000000 Meters||Sum Lengths: 220.000000 Meters"},
        {{52, 49}, L"Point feature|X: 50.000000 Meters|Y: 50.000000 Meters|Z: 12.000000 Meters"},
        {{200, 51}, L"Line feature (Planar)|Length: 210.000000 Meters||Sum Lengths: 430.000000 Meters"},
        {{300, 300}, L"Point feature"},
        {{350, 200}, L"Point feature"},
    };
    for (const auto& [position, text] : clicks)
    {
        host.ClickThrough({position});
        EXPECT_EQ(ResultText(), text);
    }

    // The reset falls between press and release. The release must then measure nothing, or the
    // road of 220 found here before would replace the text.
    host.Press(host.At(200, 50));
    As<IMeasureTool>(host.Tool())->Reset();
    EXPECT_EQ(host.Tool()->OnMouseUp(LeftButton, 0, host.At(200, 50).x, host.At(200, 50).y), S_OK);
    EXPECT_EQ(ResultText(), L"Point feature");
}

TEST(MeasureFeature, AShapeOfAnotherKindUnderTheClickIsRefusedEvenBesideAPoint)
{
    const auto envelope = Create<IEnvelope>(CLSID_Envelope);
    Check(envelope->put_Bounds({100, 100, 200, 200}));
    MeasureHost host(
        {MakeLayer({L"Boxes", {{envelope}}}), MakeLayer({L"Masts", {{PointAt(300, 300)}, {PointAt(150, 150)}}})});
    Push(Feature);
    // A point outside the envelope is measured normally, which leaves a known text for the
    // comparison below.
    host.ClickThrough({{300, 300}});
    const std::wstring shown = ResultText();

    const POINT inside = host.At(150, 150);
    // The tool is called directly, because the test needs the result code of the release. A point
    // lies at the same spot and would normally come first, but the envelope makes the whole click
    // fail and the shown text stays.
    Check(host.Tool()->OnMouseDown(LeftButton, 0, inside.x, inside.y));
    EXPECT_EQ(host.Tool()->OnMouseUp(LeftButton, 0, inside.x, inside.y), E_INVALIDARG);
    EXPECT_EQ(ResultText(), shown);
}

TEST(MeasureFeature, OnAGeographicMapMeasuresLinesOnTheSpheroidAndNoPolygons)
{
    MeasureHost host(
        {MakeLayer({.name = L"Routes", .features = {{LineThrough({{0, 60}, {10, 60}})}}, .system = Epsg::Wgs84}),
         MakeLayer({.name = L"Lands", .features = {{Box(-20, 0, 20, 70)}}, .system = Epsg::Wgs84})},
        World);
    Push(Feature);
    Choose(Type, {L"Loxodrome"});
    Choose(Units, {L"Distance", L"Kilometers"});
    // The first click hits the route although the land lies under it too. The second hits only the
    // land, which has no planar area in degrees, so the text of the route must remain.
    host.ClickThrough({{5, 60}, {0, 20}});
    EXPECT_EQ(ResultText(), L"Line feature (Loxodrome)|Length: 558.000016 Kilometers");
}

} // namespace
} // namespace zuvo::test
