// Expected lengths are GeodSolve's, and areas Planimeter's on a sphere of radius 6,378,137 m.
#include "identify/fakes.h"
#include "measure/globe_manager.h"
#include "measure_window.h"
#include "module/module.h"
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

constexpr POINT Middle{200, 200};
constexpr POINT Sky{2, 2};
constexpr double Millimetre = 0.001;

constexpr std::string_view Towers = R"({"maps": [{"name": "M", "system": 4326, "layers": [
    {"name": "Towers", "extrude": "H", "features": {"type": "Feature", "properties": {"H": 200},
     "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [0.001, 0], [0.001, 0.001], [0, 0.001], [0, 0]]]}}}]}]})";

ComPtr<IFeatureLayerInfo> InDegrees(const wchar_t* name, ComPtr<IGeometry> shape)
{
    return MakeLayer({.name = name, .features = {{std::move(shape)}}, .system = Epsg::Wgs84});
}

struct GlobeMeasure : testing::Test
{
    void Open(const std::vector<ComPtr<ILayer>>& layers = {}, zuvoHook kind = zuvoHook::GlobeControl)
    {
        tool.Reset();
        host.emplace(layers, OnGlobe(kind));
        tool = host->UseTool(CLSID_ControlsGlobeMeasureTool);
    }

    // The middle pixel shows exactly the place that the camera looks at.
    void ClickAt(const Vertex& place)
    {
        Check(host->Camera()->LookAt(place.x, place.y, 2e7));
        host->Click(Middle);
    }

    void Draw(const Places& places)
    {
        for (const Vertex& place : places)
            ClickAt(place);
        host->Key(VK_RETURN);
    }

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
    Draw({{0, 0}, {179.7, 0.5}, {0, 0}});
    EXPECT_NEAR(ResultValue(L"Segment"), 19944127.421, Millimetre);
    EXPECT_NEAR(ResultValue(L"Length"), 2 * 19944127.4208, Millimetre);
}

TEST_F(GlobeMeasure, ADirectLineIsTheChordAndItsTextFollowsTheUnitsAndTheTotal)
{
    Open();
    Push(MeasureButton::Line);
    Push(MeasureButton::ShowTotal);
    Draw({{0, 0}, {60, 0}});
    EXPECT_NEAR(ResultValue(L"Length"), 6378137, Millimetre);

    ClickAt({0, 0});
    ClickAt({0, 30});
    host->Key(VK_ESCAPE);
    Draw({{0, 0}, {0, -60}});
    Choose(MeasureButton::Units, {L"Distance", L"Kilometers"});
    EXPECT_EQ(ResultText(), L"Direct 3D line|Segment: 6378.137 Kilometers|Length: 6378.137 Kilometers||"
                            L"Sum Lengths: 12756.274 Kilometers");
    Push(MeasureButton::Clear);
    EXPECT_TRUE(ResultText().starts_with(L"To measure a distance"));
}

TEST_F(GlobeMeasure, AreasAreRightAtAnySizeAndLongitudeAndInEitherWinding)
{
    const std::pair<Places, double> cases[] = {
        {{{89, 10}, {91, 10}, {91, 12}, {89, 12}}, 48659339868.6},
        {{{89, 10}, {91, 10}, {91, 10}, {91, 11}, {91, 12}, {89, 12}}, 48659339868.6}, // repeated, and in line
        {{{179.9995, 50}, {-179.9991, 50}, {-179.9991, 50.0009}, {179.9995, 50.0009}}, 10036.3639},
        {{{-6, 35}, {18, -34}, {51, 11}, {32, 31}}, 25050754184657.3},
        {{{0, 0}, {5, 0}, {10, 0}}, 0},
    };
    Open();
    Push(MeasureButton::Area);
    for (const auto& [places, area] : cases)
    {
        for (const Places& ring : {places, Places(places.rbegin(), places.rend())})
        {
            Draw(ring);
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
    host->Click(Middle, ShiftHeld);
    host->Click(Middle, NoShiftKey, RightButton);
    host->Move({220, 300});
    EXPECT_EQ(host->Cursor(), ResourceCursor(IDCUR_MEASURE));
    EXPECT_EQ(ResultText(), hint);

    host->Click({200, 300});
    host->Move({280, 300});
    const std::wstring onGlobe = ResultText();
    host->Move(Sky);
    EXPECT_EQ(ResultText(), onGlobe);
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
    const POINT top = host->AtPlace(10, 45, 300);
    host->Move(top);
    EXPECT_NEAR(ResultValue(L"Length"), 300, 5) << ResultText();
    host->Click(top);
    host->Move(Middle);
    EXPECT_NEAR(ResultValue(L"Length"), 300, 5);
}

TEST_F(GlobeMeasure, EachKindOfFeatureIsMeasuredOnceAndStaysAsItIs)
{
    const auto field = InDegrees(L"Field", Box(-11, -1, -9, 1));
    Open({InDegrees(L"Well", PointAt(-10, 0.75)), InDegrees(L"Road", LineThrough({{10, 0}, {11, 1}})), field});
    Push(MeasureButton::Feature);
    Push(MeasureButton::ShowTotal);
    ClickAt({-10, 0.75});
    EXPECT_EQ(ResultText(), L"Point feature|Longitude: -10.000000 Decimal Degrees|Latitude: 0.750000 Decimal Degrees");

    // In a plane around the shape, which is true to a few parts in 100,000 at this size.
    Check(host->Camera()->LookAt(-10, -0.5, 1e6));
    host->Click(Middle);
    EXPECT_NEAR(ResultValue(L"Area"), 49238887518.6, 1e7);
    EXPECT_EQ(BoundsOf(Get(FeatureOf(field, 1), &IFeature::get_Shape)), (Bounds{-11, -1, -9, 1}));

    ClickAt({10.5, 0.5});
    ClickAt({10.5, 0.5});
    EXPECT_NEAR(ResultValue(L"Length"), 156899.568, 1);
    EXPECT_NEAR(ResultValue(L"Sum Lengths"), 2 * 156899.568, 2);
    ClickAt({60, 0});
    EXPECT_EQ(ResultText(), L"Click a feature");

    const TemporaryFolder folder;
    Check(NqOpenFile(host->Control(), folder.Write("towers.json", Towers).c_str(), nullptr));
    Check(host->Camera()->LookAt(0.0005, 0, 2000));
    host->Click(host->AtPlace(0.0005, 0, 150));
    EXPECT_TRUE(ResultText().starts_with(L"MultiPatch feature|Height: 200.000 Meters")) << ResultText();
}

TEST_F(GlobeMeasure, APickThatTimesOutMeasuresNothing)
{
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

// No button of the window chooses this kind; a host's own manager may.
TEST(GlobeMouseLocation, TellsThePlaceAndItsDistanceOnceTheCursorMovesAfterAClick)
{
    struct Manager final : MeasureManagerGlobe
    {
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
    Check(manager.OnMouseDown(LeftButton, NoShiftKey, 210, 210));
    EXPECT_TRUE(ResultText().starts_with(L"To measure"));
    Check(manager.OnMouseMove(NoButton, NoShiftKey, Middle.x, Middle.y));
    EXPECT_NEAR(ResultValue(L"Longitude"), 20, 1e-6);
    EXPECT_NEAR(ResultValue(L"Latitude"), 30, 1e-6);
    EXPECT_NEAR(ResultValue(L"Distance"), 1e7, Millimetre);
}

TEST(SceneHelper, ServesTheMeasureToolOfASceneHost)
{
    const auto lot = MakeLayer({L"Lot", {{Box(100, 100, 300, 300)}}});
    const TestHost host({lot}, {.kind = zuvoHook::SceneControl});
    const auto wrapper = Create<IMeasureDialogSceneHelper>(CLSID_MeasureDialogHelperSceneWrapper);
    MeasureDialogHelperScene* helper = Require(wrapper, &IMeasureDialogSceneHelper::GetHelper);
    EXPECT_EQ(Require(wrapper, &IMeasureDialogSceneHelper::GetHelper), helper);

    Check(helper->SetHook(host.Hook()));
    EXPECT_EQ(helper->SetStatusText(Bstr(L"Too early").Detach()), S_OK);
    EXPECT_TRUE(Get(helper, &MeasureDialogHelper::HasMeasurePermission));
    Check(helper->ShowDialog(true));
    EXPECT_EQ(Get(helper, &MeasureDialogHelper::GetMeasureKind), MeasureKind::GroundDistance);
    Push(MeasureButton::Feature);
    EXPECT_EQ(Get(helper, &MeasureDialogHelper::GetMeasureKind), MeasureKind::Feature);

    ComPtr<IGeometry> shape;
    EXPECT_EQ(helper->GetMeasureGeometry(Sky.x, Sky.y, shape.Put()), S_FALSE);
    ASSERT_EQ(helper->GetMeasureGeometry(Middle.x, Middle.y, shape.Put()), S_OK);
    double values[2] = {};
    EXPECT_EQ(helper->MeasureGeometry(shape, 1, values), E_FAIL);
    EXPECT_EQ(values[0], 0);
    ASSERT_EQ(helper->MeasureGeometry(shape, 2, values), S_OK);
    EXPECT_DOUBLE_EQ(values[0], 800);
    EXPECT_DOUBLE_EQ(values[1], 40000);

    host.Permit(Permission::Measure, false);
    EXPECT_FALSE(Get(helper, &MeasureDialogHelper::HasMeasurePermission));
    Check(helper->SetHook(host.Hook()));
    EXPECT_EQ(MeasureWindow(), nullptr);
}

} // namespace
} // namespace zuvo::test
