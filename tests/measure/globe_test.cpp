// Expected lengths are GeodSolve's, and areas Planimeter's on a sphere of radius 6,378,137 m.
#include "identify/fakes.h"
#include "measure/globe_manager.h"
#include "measure_window.h"
#include "module/module.h"
#include "platform/host_settings.h"
#include "resources/picture_ids.h"
#include "support/environment.h"
#include "support/test_host.h"
#include "zuvoControls/measure.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Places = std::vector<Vertex>;

// Where the camera's target appears, so a click here hits the place given to LookAt.
constexpr POINT Middle{200, 200};
// Near the corner of the view, outside the globe as the tests see it.
constexpr POINT Sky{2, 2};
constexpr double Millimetre = 0.001;

// A square of 0.001 degrees, about 111 m a side, raised to 200 m by its field H.
constexpr std::string_view Towers = R"({"maps": [{"name": "M", "system": 4326, "layers": [
    {"name": "Towers", "extrude": "H", "features": {"type": "Feature", "properties": {"H": 200},
     "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [0.001, 0], [0.001, 0.001], [0, 0.001], [0, 0]]]}}}]}]})";

// From afar its upper part stands out beyond the edge of the globe.
constexpr std::string_view Mast = R"({"maps": [{"name": "M", "system": 4326, "layers": [
    {"name": "Mast", "extrude": "H", "features": {"type": "Feature", "properties": {"H": 500000},
     "geometry": {"type": "Polygon", "coordinates": [[[85, 0], [86, 0], [86, 1], [85, 1], [85, 0]]]}}}]}]})";

ComPtr<IFeatureLayerInfo> InDegrees(const wchar_t* name, ComPtr<IGeometry> shape)
{
    return MakeLayer({.name = name, .features = {{std::move(shape)}}, .system = Epsg::Wgs84});
}

// Holds a host on a globe with the measure tool in use, and the steps the tests share. Members are
// destroyed in reverse order: the tool goes first, then the host, and last the folder with the
// document the host may have opened.
struct GlobeMeasure : testing::Test
{
    void Open(const std::vector<ComPtr<ILayer>>& layers = {}, zuvoHook kind = zuvoHook::GlobeControl)
    {
        // Lets go of the old tool before emplace destroys the host it came from, since a test may
        // call Open several times.
        tool.Reset();
        host.emplace(layers, OnGlobe(kind));
        tool = host->UseTool(CLSID_ControlsGlobeMeasureTool);
    }

    // The middle pixel shows exactly the place that the camera looks at.
    void ClickAt(const Vertex& place)
    {
        // The last argument is the camera's distance in metres, here 20,000 km.
        Check(host->Camera()->LookAt(place.x, place.y, 2e7));
        host->Click(Middle);
    }

    void OpenDocument(std::string_view content)
    {
        Check(NqOpenFile(host->Control(), folder.Write("globe.json", content).c_str(), nullptr));
    }

    void Draw(const Places& places)
    {
        for (const Vertex& place : places)
            ClickAt(place);
        // Enter ends the measurement, so the next Draw starts a new one.
        host->Key(VK_RETURN);
    }

    TemporaryFolder folder;
    std::optional<TestHost> host;
    ComPtr<ITool> tool;
};

TEST_F(GlobeMeasure, GroundLengthsAreGeodesicsInEveryKindOfHost)
{
    for (const zuvoHook kind : {zuvoHook::GlobeControl, zuvoHook::DocumentViewer, zuvoHook::Application})
    {
        Open({}, kind);
        Draw({{-73.78, 40.64}, {-0.46, 51.47}});
        EXPECT_TRUE(ResultText().starts_with(L"Length on the ground|")) << ResultText();
        EXPECT_NEAR(ResultValue(L"Length"), 5554747.740, Millimetre);
    }
    // Still on the host of the last round. The two places are almost opposite each other on the
    // globe, where common iterative formulas for geodesics fail to converge. The way back makes
    // Length twice the Segment, which covers the last leg alone.
    Draw({{0, 0}, {179.7, 0.5}, {0, 0}});
    EXPECT_NEAR(ResultValue(L"Segment"), 19944127.421, Millimetre);
    EXPECT_NEAR(ResultValue(L"Length"), 2 * 19944127.4208, Millimetre);
}

TEST_F(GlobeMeasure, ADirectLineIsTheChordAndItsTextFollowsTheUnitsAndTheTotal)
{
    Open();
    Push(MeasureButton::Line);
    Push(MeasureButton::ShowTotal);
    // A chord over 60 degrees equals the radius: 2 * 6378137 * sin(30°) = 6378137.
    Draw({{0, 0}, {60, 0}});
    EXPECT_NEAR(ResultValue(L"Length"), 6378137, Millimetre);

    ClickAt({0, 0});
    ClickAt({0, 30});
    // Escape drops the line from (0, 0) to (0, 30), which must not reach the total: 12756.274 is
    // just the two finished lines of 6378.137.
    host->Key(VK_ESCAPE);
    // 60 degrees along a meridian give the radius as well, which is so on a sphere but not on the
    // spheroid.
    Draw({{0, 0}, {0, -60}});
    // The units change after the line is finished, so the text already shown has to be written
    // again, total included.
    Choose(MeasureButton::Units, {L"Distance", L"Kilometers"});
    EXPECT_EQ(ResultText(), L"Direct 3D line|Segment: 6378.137 Kilometers|Length: 6378.137 Kilometers||"
                            L"Sum Lengths: 12756.274 Kilometers");
    Push(MeasureButton::Clear);
    EXPECT_TRUE(ResultText().starts_with(L"To measure a distance"));
}

TEST_F(GlobeMeasure, AreasAreRightAtAnySizeAndLongitudeAndInEitherWinding)
{
    // The third ring crosses longitude 180 and is only 0.0014 degrees wide; taken as plain numbers
    // it would reach almost around the globe. The fifth lies on the equator and has no area. The
    // last expects about a quarter of the sphere, whichever way it is wound.
    const std::pair<Places, double> cases[] = {
        {{{89, 10}, {91, 10}, {91, 12}, {89, 12}}, 48659339868.6},
        {{{89, 10}, {91, 10}, {91, 10}, {91, 11}, {91, 12}, {89, 12}}, 48659339868.6}, // repeated, and in line
        {{{179.9995, 50}, {-179.9991, 50}, {-179.9991, 50.0009}, {179.9995, 50.0009}}, 10036.3639},
        {{{-6, 35}, {18, -34}, {51, 11}, {32, 31}}, 25050754184657.3},
        {{{0, 0}, {5, 0}, {10, 0}}, 0},
        // Wound one way, its triangles add up to 75 % of the sphere.
        {{{0, 80}, {10, -30}, {90, -30}, {180, -30}, {-90, -30}, {-10, -30}}, 125992331657671.4},
    };
    Open();
    Push(MeasureButton::Area);
    for (const auto& [places, area] : cases)
    {
        // Each ring is drawn forwards and backwards, and both must give the same positive area.
        for (const Places& ring : {places, Places(places.rbegin(), places.rend())})
        {
            Draw(ring);
            // The added millimetre matters for the area of 0, where a relative tolerance alone
            // would allow no error at all.
            EXPECT_NEAR(ResultValue(L"Area"), area, area * 1e-6 + Millimetre) << ResultText();
        }
    }
}

TEST_F(GlobeMeasure, TheSkyAndOtherButtonsMeasureNothingAndTheDrawingGoesWithTheTool)
{
    constexpr COLORREF LineColor = RGB(255, 222, 40);
    Open();
    const std::wstring hint = ResultText();
    host->Move(Sky);
    EXPECT_EQ(host->Cursor(), ResourceCursor(IDCUR_MEASURE_OFF_GLOBE));
    host->Click(Sky);
    // Shift and the right button must not set a first point: the move that follows still shows the
    // opening hint.
    host->Click(Middle, ShiftHeld);
    host->Click(Middle, NoShiftKey, RightButton);
    host->Move({220, 300});
    EXPECT_EQ(host->Cursor(), ResourceCursor(IDCUR_MEASURE));
    EXPECT_EQ(ResultText(), hint);

    host->Click({200, 300});
    host->Move({280, 300});
    const std::wstring onGlobe = ResultText();
    // Leaving the globe keeps the last measurement in the text and does not reset it.
    host->Move(Sky);
    EXPECT_EQ(ResultText(), onGlobe);
    // Hiding the window leaves the line drawn; it disappears when the tool is put away.
    ShowWindow(MeasureWindow(), SW_HIDE);
    EXPECT_GT(host->CountPixels(LineColor), 50);
    host->ChooseTool(nullptr);
    EXPECT_EQ(host->CountPixels(LineColor), 0);
}

TEST_F(GlobeMeasure, AHeightReachesFromTheFirstClickToTheCursor)
{
    Open();
    Push(MeasureButton::Height);
    Check(host->Camera()->LookAt(10, 45, 2000));
    host->Click(Middle);
    // The pixel where a point 300 m above the clicked place appears, so moving there should
    // measure about 300 m. The tolerance of 5 m allows for whole pixels.
    const POINT top = host->AtPlace(10, 45, 300);
    host->Move(top);
    EXPECT_NEAR(ResultValue(L"Length"), 300, 5) << ResultText();
    host->Click(top);
    // The second click has fixed the height, so going back to the start no longer changes it.
    host->Move(Middle);
    EXPECT_NEAR(ResultValue(L"Length"), 300, 5);
}

TEST_F(GlobeMeasure, EachKindOfFeatureIsMeasuredOnceAndStaysAsItIs)
{
    const auto field = InDegrees(L"Field", Box(-11, -1, -9, 1));
    // The well lies inside the field, so the click on it also tests that the point wins over the
    // polygon beneath.
    Open({InDegrees(L"Well", PointAt(-10, 0.75)), InDegrees(L"Road", LineThrough({{10, 0}, {11, 1}})), field});
    Push(MeasureButton::Feature);
    Push(MeasureButton::ShowTotal);
    ClickAt({-10, 0.75});
    EXPECT_EQ(ResultText(), L"Point feature|Longitude: -10.000000 Decimal Degrees|Latitude: 0.750000 Decimal Degrees");

    // With edges straight in degrees, as drawn, on the spheroid.
    Check(host->Camera()->LookAt(-10, -0.5, 1e6));
    host->Click(Middle);
    EXPECT_NEAR(ResultValue(L"Area"), 49233855575.901, 0.01);
    // The feature still has its bounds in degrees: measuring must not alter the layer's own shape.
    EXPECT_EQ(BoundsOf(Get(FeatureOf(field, 1), &IFeature::get_Shape)), (Bounds{-11, -1, -9, 1}));

    ClickAt({10.5, 0.5});
    // A second click measures the road anew: Length stays that of one road while the sum doubles.
    ClickAt({10.5, 0.5});
    EXPECT_NEAR(ResultValue(L"Length"), 156899.568, 1);
    EXPECT_NEAR(ResultValue(L"Sum Lengths"), 2 * 156899.568, 2);
    // Nothing lies there, so the result goes back to the prompt.
    ClickAt({60, 0});
    EXPECT_EQ(ResultText(), L"Click a feature");

    OpenDocument(Towers);
    Check(host->Camera()->LookAt(0.0005, 0, 2000));
    // Aims at the wall along latitude 0, at 150 m of its 200, and so at the solid and not at the
    // ground.
    host->Click(host->AtPlace(0.0005, 0, 150));
    EXPECT_TRUE(ResultText().starts_with(L"MultiPatch feature|Height: 200.000 Meters")) << ResultText();
}

TEST_F(GlobeMeasure, ASolidAgainstTheSkyCountsForWhatIsMeasuredInSpaceButNotOnTheGround)
{
    Open();
    OpenDocument(Mast);
    Check(host->Camera()->LookAt(0, 0, 2e7));
    const POINT top = host->AtPlace(85.5, 0.5, 400000);
    // A point of all zeros is the answer when no ground lies under the pixel; without this check
    // the test could pass on a spot that has ground behind it.
    ASSERT_EQ(Get(As<ISurfaceConversion>(host->Camera()), &ISurfaceConversion::WindowToGeocentric, top.x, top.y),
              WKSPointZ())
        << "seen against the ground";

    host->Move(top);
    // The tool starts with lengths on the ground, for which the solid offers no place.
    EXPECT_EQ(host->Cursor(), ResourceCursor(IDCUR_MEASURE_OFF_GLOBE));
    Push(MeasureButton::Line);
    // The move comes after the button, so the cursor now answers for a line in space, which may
    // end on the solid.
    host->Move({top.x + 1, top.y});
    EXPECT_EQ(host->Cursor(), ResourceCursor(IDCUR_MEASURE));
    host->Click(Middle);
    // The line runs from the surface at longitude 0 to some 6,778 km from the globe's centre at
    // longitude 85, a chord of about 8,890 km, so the tolerance of 100 km still rules out an end
    // on the ground.
    host->Click(top);
    host->Key(VK_RETURN);
    // To the face that looks at the camera, some 400 km up: on the ground there it would be 8,618 km.
    EXPECT_NEAR(ResultValue(L"Length"), 8.9e6, 1e5) << ResultText();

    Push(MeasureButton::Feature);
    host->Click(top);
    EXPECT_EQ(ResultText(), L"MultiPatch feature|Height: 500000.000 Meters");
}

TEST_F(GlobeMeasure, ANewDocumentStartsTheMeasurementAfresh)
{
    Open();
    ClickAt({0, 0});
    ClickAt({10, 0});
    // Opened while a line of two points is unfinished. Ten degrees of the equator are
    // 1,113,194.908 m; had the old points stayed, their length would be added.
    OpenDocument(Towers);
    Draw({{20, 0}, {30, 0}});
    EXPECT_NEAR(ResultValue(L"Length"), 1113194.908, Millimetre) << ResultText();
}

TEST_F(GlobeMeasure, APickThatTimesOutMeasuresNothing)
{
    // Takes 60 ms against the timeout of 10 set below, so the pick runs out of time although the
    // well lies right under the click.
    const auto slow = ScriptedLayer::Named(L"Slow", [] {
        Sleep(60);
        return S_OK;
    });
    Open({InDegrees(L"Well", PointAt(0, 0)), slow});
    host->Set(L"IdentifyTimeout", 10);
    Push(MeasureButton::Feature);
    host->Click(Middle);
    EXPECT_EQ(ResultText(), L"Click a feature");
}

TEST(GlobeMeasureManager, MakesNoMeasurementOfAnUnknownKind)
{
    // The using declaration makes the inherited method callable from the test.
    struct Manager final : MeasureManagerGlobe
    {
        using MeasureManagerGlobe::CreateMeasurement;
    };
    const TestHost host({}, OnGlobe());
    Manager manager;
    Check(manager.Initialize(host.Hook()));
    for (const long kind : {-1, 6})
    {
        // Starts as a pointer that is not null, to show that a failed call clears it.
        Measurement3D* measurement = reinterpret_cast<Measurement3D*>(1);
        EXPECT_EQ(manager.CreateMeasurement(static_cast<MeasureKind>(kind), &measurement), E_FAIL);
        EXPECT_EQ(measurement, nullptr);
    }
}

// No button of the window chooses this kind; a host's own manager may.
TEST(GlobeMouseLocation, TellsThePlaceAndItsDistanceOnceTheCursorMovesAfterAClick)
{
    struct Manager final : MeasureManagerGlobe
    {
        // Ignores the kind it is asked for, so whatever the window has chosen, this manager
        // measures the mouse location.
        HRESULT CreateMeasurement(MeasureKind, Measurement3D** measurement) override
        {
            return MeasureManagerGlobe::CreateMeasurement(MeasureKind::MouseLocation, measurement);
        }
    };
    const TestHost host({}, OnGlobe());
    Check(host.Camera()->LookAt(20, 30, 1e7));
    Manager manager;
    Check(manager.Initialize(host.Hook()));
    Check(manager.ResetLastLocation());
    // The click is 10 pixels off the middle in each direction and leaves the hint in place; the
    // values below can only come from the move to the middle.
    Check(manager.OnMouseDown(LeftButton, NoShiftKey, 210, 210));
    EXPECT_TRUE(ResultText().starts_with(L"To measure"));
    Check(manager.OnMouseMove(NoButton, NoShiftKey, Middle.x, Middle.y));
    EXPECT_NEAR(ResultValue(L"Longitude"), 20, 1e-6);
    EXPECT_NEAR(ResultValue(L"Latitude"), 30, 1e-6);
    // The middle shows the place looked at, so its distance is the one given to LookAt.
    EXPECT_NEAR(ResultValue(L"Distance"), 1e7, Millimetre);
}

// The helper of a scene, which has no window until it is first shown.
MeasureDialogHelperScene* SceneHelperOf(IMeasureDialogSceneHelper* wrapper)
{
    // The pointer belongs to the wrapper and carries no reference for the caller, so the tests
    // keep the wrapper as long as they use it.
    return Require(wrapper, &IMeasureDialogSceneHelper::GetHelper);
}

ComPtr<IGeometry> InSystem(ComPtr<IGeometry> shape, long system)
{
    // Changes the shape it is given and hands the same one back; the coordinates are labelled, not
    // converted.
    Check(shape->putref_SpatialReference(MakeSystem(system)));
    return shape;
}

// Of several parts, in degrees.
ComPtr<IGeometry> Parts(ComPtr<IGeometry> kind, std::initializer_list<std::vector<Vertex>> parts)
{
    // The shape passed in only decides between line and polygon; its own vertices are cleared
    // before the parts are added.
    const auto shape = As<IVertexGeometry>(kind);
    Check(shape->Clear());
    for (const std::vector<Vertex>& part : parts)
        Check(shape->AddPart(static_cast<long>(part.size()), part.data()));
    return InSystem(shape, Epsg::Wgs84);
}

TEST(SceneHelper, MeasuresShapesInMetresWhereverTheyLieAndLeavesThemAsTheyAre)
{
    struct Case
    {
        ComPtr<IGeometry> shape;
        // In the order MeasureGeometry writes them: length alone for a line, perimeter and area
        // for a polygon, x and y for a point.
        std::vector<double> values;
        double share = 0; // of each value that it may be off, else a millimetre
    };
    // A degree of the equator, a long way round it, all of it, and a square degree there, cut in two, whole, or
    // with a hole. Lengths
    // are GeodSolve's, along meridians and the equator, and on parallels their arcs; areas are those of edges straight
    // in degrees on the spheroid.
    constexpr double Degree = 111319.490793;
    constexpr double Square = 12308920031.653;
    // The outline of the square degree: two sides along meridians and two along the parallels half
    // a degree from the equator.
    constexpr double Rim = 2 * 110574.304007 + 2 * 111315.280462;
    // Cuts the square along the meridian at its middle. The cut belongs to both halves, so the
    // expected perimeter is Rim plus twice 110574.304007. With a middle of 180 the second half
    // runs on to 180.5.
    const auto halves = [](double middle) {
        return Parts(Box(0, 0, 1, 1), {{{middle - 0.5, -0.5}, {middle - 0.5, 0.5}, {middle, 0.5}, {middle, -0.5}},
                                       {{middle, -0.5}, {middle, 0.5}, {middle + 0.5, 0.5}, {middle + 0.5, -0.5}}});
    };
    // Lines follow their degrees as numbers: from 100 to -100 is 200 degrees, not the 160 across
    // longitude 180, and from -180 to 180 is the full circle though both ends are the same place.
    // The hole adds its edges to the perimeter and takes about a quarter off the area. The town
    // system is flat, so 100 by 200 gives simply 600 and 20000.
    const Case cases[] = {
        {InSystem(LineThrough({{-0.5, 0}, {0.5, 0}}), Epsg::Wgs84), {Degree}},
        {Parts(LineThrough({}), {{{179.5, 0}, {180, 0}}, {{-180, 0}, {-179.5, 0}}}), {Degree}},
        {InSystem(LineThrough({{100, 0}, {-100, 0}}), Epsg::Wgs84), {200 * Degree}},
        {InSystem(LineThrough({{-180, 0}, {180, 0}}), Epsg::Wgs84), {360 * Degree}},
        {InSystem(Box(-0.5, -0.5, 0.5, 0.5), Epsg::Wgs84), {Rim, Square}, 1e-9},
        {halves(0), {Rim + 2 * 110574.304007, Square}, 1e-9},
        {halves(180), {Rim + 2 * 110574.304007, Square}, 1e-9},
        {Parts(Box(0, 0, 1, 1), {{{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}},
                                 {{-0.25, -0.25}, {-0.25, 0.25}, {0.25, 0.25}, {0.25, -0.25}}}),
         {Rim + 2 * 55287.141434 + 2 * 55659.219103, 9231661514.827},
         1e-9}, // a hole wound as the outer ring
        {InSystem(Box(0, 0, 100, 200), TownSystem), {600, 20000}},
        {InSystem(PointAt(-170.25, 12.5), Epsg::Wgs84), {-170.25, 12.5}},
    };
    const auto wrapper = Create<IMeasureDialogSceneHelper>(CLSID_MeasureDialogHelperSceneWrapper);
    MeasureDialogHelperScene* helper = SceneHelperOf(wrapper);
    for (const auto& [shape, expected, share] : cases)
    {
        const Bounds before = *BoundsOf(shape);
        double values[2] = {};
        ASSERT_EQ(helper->MeasureGeometry(shape, 2, values), S_OK);
        // Checks only the values a case lists; for a line the second one is left out.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], std::max(std::abs(expected[i]) * share, Millimetre)) << i;
        EXPECT_EQ(*BoundsOf(shape), before);
    }
    double values[2] = {};
    // An envelope is refused although it has an area, and a missing shape gets an error of its
    // own.
    EXPECT_EQ(helper->MeasureGeometry(MakeEnvelope({0, 0, 1, 1}, MakeSystem(TownSystem)), 2, values), E_FAIL);
    EXPECT_EQ(helper->MeasureGeometry(nullptr, 2, values), E_POINTER);
}

TEST(SceneHelper, ChoosesPointsBeforeLinesBeforePolygonsWhateverIsNearerAndFlashesTheChoice)
{
    // All three are near the click at (200, 200): the lot contains it, the paths pass one unit
    // away and the well lies two units off. The order of choice is thus the reverse of the
    // distances.
    const auto lot = MakeLayer({L"Lot", {{Box(100, 100, 300, 300)}}});
    const auto paths =
        MakeLayer({L"Paths", {{LineThrough({{100, 201}, {300, 201}})}, {LineThrough({{100, 199}, {300, 199}})}}});
    const auto well = MakeLayer({.name = L"Well", .features = {{PointAt(202, 200)}}, .color = RGB(0, 0, 160)});
    const auto picked = [&](const std::vector<ComPtr<ILayer>>& layers) {
        TestHost host(layers, {.kind = zuvoHook::SceneControl});
        // Keeps the flash on the screen until its pixels are counted.
        host.HoldFlashes();
        const auto wrapper = Create<IMeasureDialogSceneHelper>(CLSID_MeasureDialogHelperSceneWrapper);
        MeasureDialogHelperScene* helper = SceneHelperOf(wrapper);
        Check(helper->SetHook(host.Hook()));
        ComPtr<IGeometry> shape;
        EXPECT_EQ(helper->GetMeasureGeometry(Middle.x, Middle.y, shape.Put()), S_OK);
        EXPECT_GT(host.CountPixels(FlashColor), 0);
        return BoundsOf(shape);
    };
    EXPECT_EQ(picked({lot, paths, well}), BoundsOf(PointAt(202, 200)));
    // Both paths are equally near, and the first in the layer is taken.
    EXPECT_EQ(picked({lot, paths}), BoundsOf(LineThrough({{100, 201}, {300, 201}})));
    EXPECT_EQ(picked({lot}), BoundsOf(Box(100, 100, 300, 300)));
}

TEST(SceneHelper, ANewHookTakesTheWindowWithItsCallbackButKeepsTheTool)
{
    struct Callback final : MeasureDialogCallBack
    {
        HRESULT UnitChanged() override { return S_OK; }
        // Counts the call and still answers S_OK through the comma operator.
        HRESULT ToolChanged() override { return ++toolChanges, S_OK; }
        HRESULT Add(bool) override { return S_OK; }
        HRESULT Clear() override { return S_OK; }
        int toolChanges = 0;
    };
    const auto lot = MakeLayer({L"Lot", {{Box(100, 100, 300, 300)}}});
    const TestHost host({lot}, {.kind = zuvoHook::SceneControl});
    const auto tool = host.AddCommand(CLSID_ControlsMapMeasureTool);
    const auto wrapper = Create<IMeasureDialogSceneHelper>(CLSID_MeasureDialogHelperSceneWrapper);
    MeasureDialogHelperScene* helper = SceneHelperOf(wrapper);
    Callback callback;
    Check(helper->SetHook(host.Hook()));
    Check(helper->ShowDialog(true));
    helper->SetPendingValue(&callback);
    helper->SetTool(tool);
    Push(MeasureButton::Line);
    EXPECT_EQ(callback.toolChanges, 1);

    // Even the same hook closes the window and forgets the callback, so the Height button below
    // leaves the count at 1.
    Check(helper->SetHook(host.Hook()));
    host.ChooseTool(nullptr);
    Check(helper->ShowDialog(true));
    Push(MeasureButton::Height);
    EXPECT_EQ(callback.toolChanges, 1);
    // The tool outlives the new hook: it was put away above, and the button made it current again.
    EXPECT_TRUE(SameObject(host.CurrentTool(), tool));
    // With the callback set again, the next button counts once more.
    helper->SetPendingValue(&callback);
    Push(MeasureButton::Area);
    EXPECT_EQ(callback.toolChanges, 2);
}

TEST(SceneHelper, ServesTheMeasureToolOfASceneHost)
{
    const auto lot = MakeLayer({L"Lot", {{Box(100, 100, 300, 300)}}});
    const TestHost host({lot}, {.kind = zuvoHook::SceneControl});
    const auto wrapper = Create<IMeasureDialogSceneHelper>(CLSID_MeasureDialogHelperSceneWrapper);
    MeasureDialogHelperScene* helper = Require(wrapper, &IMeasureDialogSceneHelper::GetHelper);
    // Asking again gives the same helper, not a new one.
    EXPECT_EQ(Require(wrapper, &IMeasureDialogSceneHelper::GetHelper), helper);

    Check(helper->SetHook(host.Hook()));
    // The window is not open yet, and a status text is accepted all the same.
    EXPECT_EQ(helper->SetStatusText(Bstr(L"Too early").Detach()), S_OK);
    EXPECT_TRUE(Get(helper, &MeasureDialogHelper::HasMeasurePermission));
    Check(helper->ShowDialog(true));
    EXPECT_EQ(Get(helper, &MeasureDialogHelper::GetMeasureKind), MeasureKind::GroundDistance);
    Push(MeasureButton::Feature);
    EXPECT_EQ(Get(helper, &MeasureDialogHelper::GetMeasureKind), MeasureKind::Feature);

    ComPtr<IGeometry> shape;
    // An empty spot is no error: S_FALSE tells that nothing was found.
    EXPECT_EQ(helper->GetMeasureGeometry(Sky.x, Sky.y, shape.Put()), S_FALSE);
    ASSERT_EQ(helper->GetMeasureGeometry(Middle.x, Middle.y, shape.Put()), S_OK);
    double values[2] = {};
    // A polygon needs room for two values; with one the call fails and writes nothing.
    EXPECT_EQ(helper->MeasureGeometry(shape, 1, values), E_FAIL);
    EXPECT_EQ(values[0], 0);
    ASSERT_EQ(helper->MeasureGeometry(shape, 2, values), S_OK);
    // The lot is 200 by 200: a perimeter of 800 and an area of 40000.
    EXPECT_DOUBLE_EQ(values[0], 800);
    EXPECT_DOUBLE_EQ(values[1], 40000);

    host.Permit(Permission::Measure, false);
    EXPECT_FALSE(Get(helper, &MeasureDialogHelper::HasMeasurePermission));
    // Setting the hook succeeds without the permission too, and the window that was open is gone
    // afterwards.
    Check(helper->SetHook(host.Hook()));
    EXPECT_EQ(MeasureWindow(), nullptr);
}

} // namespace
} // namespace zuvo::test
