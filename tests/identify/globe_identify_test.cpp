#include "fakes.h"
#include "platform/categories.h"
#include "platform/credits.h"
#include "platform/globe_loading.h"
#include "support/category_objects.h"
#include "support/environment.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/test_host.h"
#include "zuvoControls/classes.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

ComPtr<IFeatureLayerInfo> Lands()
{
    return MakeLayer({.name = L"Lands",
                      .features = {{Box(-30, -20, -1, 20), {L"West"}},
                                   {Box(1, -20, 30, 20), {L"East"}},
                                   {Box(150, -40, 179.9, 40), {L"Far"}}},
                      .system = Epsg::Wgs84});
}

ComPtr<IRasterLayer> Photo()
{
    return MakeRasterLayer(L"Photo", {-40, -40, 40, 40}, RGB(1, 2, 3), Epsg::Wgs84);
}

class Resolver final : public ComObject<FakeResult, IResultResolver>
{
public:
    explicit Resolver(const wchar_t* name, ILayer* layer = nullptr) : ComObject(name, layer) {}

    STDMETHODIMP Resolve(ILayer* layer, IUnknown*, VARIANT_BOOL* taken) noexcept override
    {
        return AcceptsLayer(layer, taken);
    }
};

class Callback final : public ComObject<IIdentifyCallback>
{
public:
    STDMETHODIMP OnIdentifyStarted() noexcept override
    {
        return Guard([&] { calls += "started "; });
    }
    STDMETHODIMP OnIdentifyFinished() noexcept override
    {
        return Guard([&] { calls += "finished "; });
    }

    std::string calls;
};

struct GlobeIdentify : testing::Test
{
    void Open(const std::vector<ComPtr<ILayer>>& layers, zuvoHook kind = zuvoHook::GlobeControl)
    {
        host.emplace(layers, OnGlobe(kind));
        tool = host->UseTool(CLSID_ControlsGlobeIdentifyTool);
        window = IdentifyWindow(tool);
    }
    void Click(double longitude, long keys = NoShiftKey) { host->Click(host->AtPlace(longitude, 0), keys); }

    std::optional<TestHost> host;
    ComPtr<ITool> tool;
    IdentifyWindow window{nullptr};
};

TEST_F(GlobeIdentify, EachClickListsWhatLiesOnTheNearSideInEveryKindOfHost)
{
    for (const zuvoHook kind : {zuvoHook::GlobeControl, zuvoHook::DocumentViewer, zuvoHook::Application})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        Open({Lands(), Photo()}, kind);
        Click(-15);
        EXPECT_EQ(window.Lines(), (Lines{L"Lands", L"  West"}));
        EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=1", L"Shape=Polygon", L"Name=West"}));
        Click(15);
        EXPECT_EQ(window.Lines(), (Lines{L"Lands", L"  East"}));
        EXPECT_NE(window.Location(), L"");

        Click(-15, ShiftHeld);
        Click(15, ShiftHeld);
        EXPECT_EQ(window.Count(), L"Identified 2 features");
        EXPECT_EQ(window.SelectedNode(), L"East");

        host->Click({2, 2});
        EXPECT_EQ(window.Lines(), Lines{});
        EXPECT_EQ(window.Count(), L"No identified features");
        EXPECT_EQ(window.Location(), L"");
    }
}

TEST_F(GlobeIdentify, OfWhatAClickListsOnlyTheSelectedResultFlashes)
{
    Open({Lands()});
    host->HoldFlashes();
    Click(-15);
    Click(15, ShiftHeld);
    EXPECT_EQ(window.SelectedNode(), L"East");

    // A flash outlines a shape; only its corners lie exactly on the globe.
    EXPECT_TRUE(host->IsFlashing(host->AtPlace(30, 20)));
    EXPECT_FALSE(host->IsFlashing(host->AtPlace(-30, 20)));
}

TEST_F(GlobeIdentify, TheLocationIsInOneOfThreeFormsOfDegrees)
{
    const auto isles =
        MakeLayer({.name = L"Isles", .features = {{Box(10, -42, 12, -40), {L"Isle"}}}, .system = Epsg::Wgs84});
    Open({isles});
    window.Tool()->putref_Results(ArrayOf({ResultFor(isles, 1)}));
    window.Tool()->ShowResultsWindow(VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE);

    EXPECT_EQ(window.UnitsMenu(),
              (Lines{L"Decimal Degrees", L"Degrees Minutes Seconds (checked) (default)", L"Degrees Decimal Minutes"}));
    EXPECT_EQ(window.LocationsIn({L"Decimal Degrees", L"Degrees Decimal Minutes", L"Degrees Minutes Seconds"}),
              (Lines{L"11.000000  -41.000000 Decimal Degrees",
                     L"11°00.000000'E  41°00.000000'S Degrees Decimal Minutes", L"11°00'00.000\"E  41°00'00.000\"S "}));
}

TEST_F(GlobeIdentify, ASolidBehindTheGlobeIsNeverHit)
{
    Open({});
    // Its top stands out beyond the edge of the globe, and the line of sight through the click leaves the earth again
    // below it.
    const TemporaryFolder folder;
    Check(NqOpenFile(host->Control(),
                     folder
                         .Write("far.json", R"({"maps": [{"name": "M", "system": 4326, "layers": [
        {"name": "Mast", "extrude": "H", "features": {"type": "Feature", "properties": {"H": 1000000},
         "geometry": {"type": "Polygon", "coordinates": [[[95, -5], [108, -5], [108, 5], [95, 5], [95, -5]]]}}},
        {"name": "Land", "features": {"type": "Feature", "properties": {"Name": "Near"},
         "geometry": {"type": "Polygon", "coordinates": [[[40, -20], [70, -20], [70, 20], [40, 20], [40, -20]]]}}}]}]})")
                         .c_str(),
                     nullptr));
    Check(host->Camera()->LookAt(0, 0, 2e7));
    Click(55);
    EXPECT_EQ(window.Lines(), (Lines{L"Land", L"  Near"}));
}

TEST_F(GlobeIdentify, HitsBecomeResultsByEachOfTheFourRoutes)
{
    const auto guest = Make<ScriptedLayer>();
    const auto guestLayer = As<ILayer>(guest);
    Check(guestLayer->put_Name(Bstr(L"Guest").Get()));
    int asked = 0;
    guest->identify = [&] {
        ++asked;
        return ArrayOf({Make<FakeResult>(L"Own", guestLayer)->Unknown()});
    };
    const auto survey = MakeRasterLayer(L"Survey", {-40, -40, 40, 40}, RGB(9, 9, 9), Epsg::Wgs84);
    CategoryObjects resolvers(CATID_IdentifyObjects);
    resolvers.Add(Make<Resolver>(L"Declines")->Unknown());
    resolvers.Add(Make<Resolver>(L"Resolved", survey)->Unknown());

    Open({guestLayer, Lands(), survey, Photo()});
    ChooseDropDownEntry(window.Chooser(), L"<Visible layers>");
    Click(15);
    EXPECT_EQ(window.Lines(),
              (Lines{L"Guest", L"  Own", L"Lands", L"  East", L"Survey", L"  Resolved", L"Photo", L"  1, 2, 3"}));
    EXPECT_EQ(asked, 1); // by the pick alone
}

TEST_F(GlobeIdentify, TheOutcomeStaysUntilTheNextRun)
{
    const auto guest = Make<ScriptedLayer>();
    Open({As<ILayer>(guest), Lands()});
    guest->identify = [&] {
        Get(window.Tool(), &IIdentifyTool::get_TrackCancel)->Cancel();
        return ArrayOf({});
    };
    Click(15);
    EXPECT_EQ(window.Outcome(), L"Identify canceled");

    // The pick gets a result that is for another layer, and the second question fails.
    bool answered = false;
    guest->identify = [&] {
        ThrowUnless(!std::exchange(answered, true), E_FAIL);
        return ArrayOf({Make<FakeResult>(L"Stray")->Unknown()});
    };
    Click(15);
    EXPECT_EQ(window.Outcome(), L"Error");

    guest->identify = [] {
        Sleep(60);
        return ArrayOf({});
    };
    host->Set(L"IdentifyTimeout", 10);
    Click(15);
    EXPECT_EQ(window.Outcome(), L"Identify tool has timed out");
    EXPECT_EQ(window.Count(), L"No identified features");

    host->Set(L"IdentifyTimeout", 0);
    Click(15);
    EXPECT_EQ(window.Outcome(), L"");
    EXPECT_EQ(window.Count(), L"Identified 1 feature");
}

TEST_F(GlobeIdentify, ResultsOutliveSortingAndTheToolOutlivesClose)
{
    Open({Lands()});
    const auto callback = Make<Callback>();
    Check(window.Tool()->putref_IdentifyCallback(callback->Unknown()));
    Check(window.Tool()->Close());
    Click(15);
    Click(-15);
    EXPECT_EQ(callback->calls, "started finished finished ");

    Check(host->Helper().put_BoolSetting(L"IdentifySortFields", true));
    EXPECT_EQ(window.Lines(), (Lines{L"Lands", L"  West"}));
}

TEST_F(GlobeIdentify, AVisibleServiceThatIsStillLoadingBlocksTheTool)
{
    const auto lands = Lands();
    Open({lands});
    const auto enabled = [&] { return Get(As<ICommand>(tool), &ICommand::get_Enabled); };
    Check(As<IGlobeLoading>(host->GlobeDisplay())->put_Outstanding(0.5));
    EXPECT_TRUE(enabled());
    Check(As<IServiceLayer>(lands)->SetService(MakeEnvelope({0, 0, 1, 1}), L"Survey"));
    EXPECT_FALSE(enabled());
    const POINT east = host->AtPlace(15, 0);
    Check(tool->OnMouseDown(LeftButton, NoShiftKey, east.x, east.y));
    EXPECT_EQ(window.Lines(), Lines{});
    Check(lands->put_Visible(VARIANT_FALSE));
    EXPECT_TRUE(enabled());
}

TEST_F(GlobeIdentify, ADocumentViewerThatTakesThePressHidesTheWindow)
{
    Open({Lands()}, zuvoHook::DocumentViewer);
    ASSERT_TRUE(IsWindowVisible(window.Handle()));
    std::vector<long> taken;
    host->Record().handlesAction = [&](const OfferedAction& offer) {
        for (const Variant& number : ElementsOf(offer.arguments))
            taken.push_back(number.lVal);
        return offer.arguments.vt == (VT_ARRAY | VT_I4);
    };
    const POINT east = host->AtPlace(15, 0);
    host->Click(east);
    EXPECT_EQ(taken, (std::vector<long>{east.x, east.y}));
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_EQ(window.Lines(), Lines{});
}

TEST_F(GlobeIdentify, ThePickWalksTheChosenLayersThroughTheTool)
{
    const auto guest = Make<ScriptedLayer>();
    const auto guestLayer = As<ILayer>(guest);
    Check(guestLayer->put_Name(Bstr(L"Guest").Get()));
    Open({guestLayer, Lands()});
    ChooseDropDownEntry(window.Chooser(), L"<Visible layers>");
    const auto layers = As<IEnumLayer>(tool);
    const auto walk = [&] {
        std::vector<std::wstring> names;
        for (ComPtr<ILayer> layer; layers->Next(layer.Put()) == S_OK;)
            names.push_back(Get(layer, &ILayer::get_Name));
        return names;
    };
    std::vector<std::vector<std::wstring>> walks;
    guest->identify = [&] {
        walks.push_back(walk()); // where the pick has left it
        Check(layers->Reset());
        walks.push_back(walk());
        return ArrayOf({});
    };
    Click(15);
    Click(15);
    const std::vector<std::wstring> chosen{L"Guest", L"Lands"};
    EXPECT_EQ(walks, (std::vector<std::vector<std::wstring>>{{}, chosen, {}, chosen}));

    ComPtr<ILayer> after;
    EXPECT_EQ(layers->Next(after.Put()), S_FALSE);
    EXPECT_FALSE(after);
    EXPECT_EQ(layers->Next(nullptr), E_POINTER);
}

TEST_F(GlobeIdentify, AHookEventEmptiesTheResultsAndKeepsTheGlobe)
{
    Open({Lands()});
    Click(15);
    host->Permit(Permission::Find, false);
    EXPECT_EQ(window.Lines(), Lines{});
    Check(window.Tool()->ShowResultsWindow(VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE));
    EXPECT_EQ(window.Lines(), Lines{});
    Click(-15);
    EXPECT_EQ(window.Lines(), (Lines{L"Lands", L"  West"}));
}

TEST_F(GlobeIdentify, ResultsHandedInBeforeTheWindowFillItUnseen)
{
    const auto lands = Lands();
    host.emplace(std::vector<ComPtr<ILayer>>{lands}, OnGlobe(zuvoHook::GlobeControl));
    tool = As<ITool>(host->AddCommand(CLSID_ControlsGlobeIdentifyTool));
    window = IdentifyWindow(tool);
    Check(window.Tool()->putref_Results(ArrayOf({ResultFor(lands, 2)})));
    Check(window.Tool()->ShowResultsWindow(VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE));
    ASSERT_TRUE(window.Handle());
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_EQ(window.Lines(), (Lines{L"Lands", L"  East"}));
    EXPECT_EQ(window.Tool()->RefreshResultsWindow(), E_NOTIMPL);
}

} // namespace
} // namespace zuvo::test
