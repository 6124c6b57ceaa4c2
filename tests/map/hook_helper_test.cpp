/*
 * Tests the two helper objects that tools use to reach their host: one answers questions about
 * settings, permissions and commands, the other carries out actions such as flash, pan, zoom and
 * select. Each test sets up a host, asks through the helpers and compares the answer with the
 * host's own state, its record or its pixels. Helpers without a hook are tried as well, since they
 * must fail cleanly and leave output values alone.
 */
#include "map/listeners.h"
#include "platform/host_settings.h"
#include "platform/identify.h"
#include "support/environment.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

TEST(HookHelper, AnswersForEachKindOfHost)
{
    for (const zuvoHook kind :
         {zuvoHook::MapControl, zuvoHook::PageLayoutControl, zuvoHook::DocumentViewer, zuvoHook::Application})
    {
        SCOPED_TRACE(static_cast<long>(kind));
        TestHost host({}, {.kind = kind});
        // This handler would accept the link action in each kind of host. The offer below still
        // succeeds in the document viewer alone, so the helper decides by kind whether to ask.
        host.Record().handlesAction = [](const OfferedAction& offered) { return ToText(offered.arguments) == L"link"; };
        // The questions go to a copy, which must stay attached to the same host as the helper it
        // came from.
        const CHookHelper copy = host.Helper();

        EXPECT_EQ(Get(host.Actions(), &CHookActions::get_HookType), kind);
        EXPECT_EQ(copy.IsDrovik(), kind == zuvoHook::DocumentViewer);
        EXPECT_EQ(copy.OfferAction(HostAction::Hyperlink, Variant(L"link")), kind == zuvoHook::DocumentViewer);
        EXPECT_FALSE(copy.OfferAction(HostAction::Identify, Variant()));
        EXPECT_EQ(host.Actions().IsApp(), kind == zuvoHook::Application);
        EXPECT_EQ(copy.StartStatistics(), kind == zuvoHook::Application);
        EXPECT_EQ(Get(copy, &CHookHelper::get_PageLayout) != nullptr, kind == zuvoHook::PageLayoutControl);
        EXPECT_TRUE(SameObject(Get(host.Actions(), &CHookActions::get_BasicMap), host.Map()));
        EXPECT_EQ(Get(copy.FocusScreen(), &IScreenDisplay::get_hWnd), host.ViewWindow());
        // A host built around a map does not qualify as a globe hook, whatever its kind.
        EXPECT_EQ(CHookHelper().putref_GlobeHook(host.Hook()), E_NOINTERFACE);
    }
}

TEST(HookHelper, ReadsSettingsAndPermissions)
{
    TestHost host;
    const CHookHelper& hook = host.Helper();
    EXPECT_GT(hook.get_LongSetting(L"HyperlinkCacheSize"), 0);
    // An unknown name reads as zero, or as null for an object, and is not an error.
    EXPECT_EQ(hook.get_LongSetting(L"No such setting"), 0);
    EXPECT_EQ(Get(hook, &CHookHelper::get_ObjectSetting, L"HyperLink Line Symbol"), nullptr);

    // Written in lower case and read back in mixed case, so names of settings are compared without
    // regard to case.
    host.Set(L"hyperlinkcachesize", L"7");
    host.Set(L"HyperLink Line Symbol", Variant(host.Map().Get()));
    // Text that is no number must not end up as a tolerance of zero; the value read below is still
    // positive.
    host.Set(HostSetting::SearchTolerance, L"wide");
    Check(hook.put_BoolSetting(L"IdentifyAllowHyperlinks", false));
    host.Permit(Permission::Find, false);
    EXPECT_EQ(hook.get_LongSetting(L"HyperlinkCacheSize"), 7);
    EXPECT_TRUE(SameObject(Get(hook, &CHookHelper::get_ObjectSetting, L"HyperLink Line Symbol"), host.Map()));
    EXPECT_GT(Get(hook, &CHookHelper::get_SearchTolerancePixels), 0);
    EXPECT_FALSE(hook.get_BoolSetting(L"IdentifyAllowHyperlinks"));
    EXPECT_FALSE(hook.HasPermission(Permission::Find));
    EXPECT_TRUE(hook.HasPermission(Permission::Identify));

    long tolerance = 3;
    EXPECT_EQ(CHookHelper().get_SearchTolerancePixels(&tolerance), E_FAIL);
    // A helper without a hook fails before it writes, so the caller's 3 survives.
    EXPECT_EQ(tolerance, 3);
}

TEST(HookHelper, AnApplicationFindsItsCommandsAndReportsStatistics)
{
    TestHost host({}, {.kind = zuvoHook::Application});
    const auto tool = Make<LoggingTool>();
    Check(host.Control()->AddCommand(tool));
    const auto admin = Require(host.Helper(), &CHookHelper::get_AppHookHelperAdminObject);
    EXPECT_EQ(Require(admin, &IAppHookHelperAdmin::FindCommand, MakeUid(LoggingTool::Class)), tool->Unknown());
    // Asking for a class that was not added as a command succeeds and gives null.
    EXPECT_EQ(Require(admin, &IAppHookHelperAdmin::FindCommand, MakeUid(CLSID_Map)), nullptr);

    ASSERT_TRUE(host.Helper().StartStatistics());
    // The percent sign shows that the text is not used as a format string. The elapsed time is put
    // in brackets behind it, and starts with "0." as less than a second has passed.
    Check(host.Helper().FinishStatistics(L"Counted 100%s"));
    ASSERT_EQ(host.Record().statusTexts.size(), 1);
    EXPECT_TRUE(host.Record().statusTexts[0].starts_with(L"Counted 100%s (0."));
}

TEST(HookHelper, LaunchesThroughTheShellAndReportsFailureWithoutADialog)
{
    TestHost host;
    const TemporaryFolder folder;
    EXPECT_TRUE(FAILED(host.Helper().LaunchPath((folder.Path() / L"missing.txt").c_str())));
    EXPECT_EQ(host.Helper().LaunchPath(L""), E_INVALIDARG);

    // The spaces in the name check that the path reaches the shell in one piece. The script writes
    // its mark into its own folder, whatever the current directory is.
    const auto script = folder.Write(L"leave a mark.bat", "echo.> \"%~dp0mark\"\r\n");
    EXPECT_EQ(host.Helper().LaunchPath(script.c_str()), S_OK);
    // The script runs in a process of its own and may finish after LaunchPath returns, so the test
    // waits for its mark.
    EXPECT_TRUE(PumpUntil([&] { return exists(folder.Path() / L"mark"); }, std::chrono::seconds(20)));
}

TEST(HookActions, FlashesShapesAndFeaturesForTheSetTime)
{
    const auto layer = MakeLayer({L"Lots", {{Box(0, 0, 100, 100)}}});
    TestHost host({layer});
    const auto objects = Create<IArray>(CLSID_ObjectArray);
    // An array holding nothing but null gives the action no target: it is disabled, and running it
    // returns S_FALSE. Once real objects join, the null is skipped.
    Check(objects->Add(nullptr));
    EXPECT_FALSE(host.Actions().get_ActionEnable(objects, HookAction::Flash));
    EXPECT_EQ(host.Actions().DoAction(objects, HookAction::Flash), S_FALSE);
    Check(objects->Add(FeatureOf(layer, 1)));
    Check(objects->Add(PointAt(200, 200)));
    Check(objects->Add(LineThrough({{0, 300}, {400, 300}})));

    EXPECT_EQ(host.Actions().DoAction(objects, HookAction::Flash), S_OK);
    // Flash is over by the time the call returns and has left no pixel behind. FlashResults below
    // returns with the shapes still lit and needs the message loop to clear them.
    EXPECT_EQ(host.CountPixels(FlashColor), 0);

    host.Set(HostSetting::FlashMilliseconds, 50);
    Check(host.Actions().DoAction(objects, HookAction::FlashResults));
    for (const POINT at : {host.At(50, 50), host.At(200, 200), host.At(200, 300)})
        EXPECT_TRUE(host.IsFlashing(at));
    EXPECT_TRUE(PumpUntil([&] { return host.CountPixels(FlashColor) == 0; }));
}

TEST(HookActions, PansAndZooms)
{
    TestHost host({MakeLayer({L"Land", {{Box(0, 0, 1000, 1000)}}})});
    const auto after = [&](IGeometry* shape, HookAction action) {
        Check(host.Actions().DoAction(shape, action));
        return host.Extent();
    };
    // Panning keeps the 400 unit width and centres on 10, 10, so the view runs from -190 to 210.
    EXPECT_EQ(after(Box(0, 0, 20, 20), HookAction::PanTo), (Bounds{-190, -190, 210, 210}));
    // The line is 160 long and the view becomes 200 wide, a quarter more. Its height of zero does
    // no harm, because the view keeps its square form.
    EXPECT_EQ(after(LineThrough({{0, 0}, {160, 0}}), HookAction::ZoomTo), (Bounds{-20, -100, 180, 100}));
    // A point has no size to fit. The view becomes 125 wide, an eighth of the layer's 1000, but
    // one that is already narrower, such as 25 below, keeps its width.
    EXPECT_EQ(after(PointAt(500, 500), HookAction::ZoomTo), (Bounds{437.5, 437.5, 562.5, 562.5}));
    host.SetExtent({0, 0, 25, 25});
    EXPECT_EQ(after(PointAt(100, 100), HookAction::ZoomTo), (Bounds{87.5, 87.5, 112.5, 112.5}));
    // A shape in another system is projected before its centre is used, which turns longitude 9
    // into x 500000.
    EXPECT_NEAR(after(MakePoint({9, 0}, MakeSystem(Epsg::Wgs84)), HookAction::PanTo).Center().x, 500000, 1e-3);
}

TEST(HookActions, ActsOnIdentifyResults)
{
    const auto layer = MakeLayer({L"Lots", {{Box(0, 0, 100, 100)}}});
    TestHost host({layer});
    const auto results = Require(As<ILayerIdentify>(layer), &ILayerIdentify::Identify, Box(1, 1, 2, 2));

    EXPECT_EQ(host.Actions().DoAction(results, HookAction::PanTo), S_OK);
    // The centre is 50, 50, the middle of the whole lot. The small search box would have given
    // 1.5.
    EXPECT_EQ(host.Extent(), (Bounds{-150, -150, 250, 250}));
    EXPECT_EQ(host.Actions().DoAction(results, HookAction::Select), S_OK);
}

TEST(HookActions, SelectsAndUnselectsVisibly)
{
    const auto layer = MakeLayer({L"Lots", {{Box(100, 100, 200, 200)}, {Box(250, 250, 300, 300)}}});
    TestHost host({MakeGroup(L"Group", {layer})});
    const auto listener = Make<ViewListener>(host.Map());
    const auto features = Create<IArray>(CLSID_ObjectArray);
    Check(features->Add(FeatureOf(layer, 2)));
    // This spot lies on the left side of the second box, where a selection shows. Its plain colour
    // is taken first, to compare with after selecting and unselecting.
    const COLORREF plain = host.Pixel(host.At(250, 275));
    EXPECT_FALSE(host.Actions().get_ActionEnable(features, HookAction::Unselect));

    Check(host.Actions().DoAction(features, HookAction::Select));
    EXPECT_TRUE(Get(As<ILayerSelection>(layer), &ILayerSelection::get_IsSelected, 2));
    EXPECT_NE(host.Pixel(host.At(250, 275)), plain);
    EXPECT_EQ(listener->Take(), (Log{"selection", "refreshed 4"}));

    // This form names the layer along with the feature. The layer sits inside a group and is not
    // in the map's top level.
    Check(host.Actions().DoAction(FeatureOf(layer, 2), layer, HookAction::Unselect));
    EXPECT_EQ(host.Pixel(host.At(250, 275)), plain);
    // A layer that may not be selected from switches the command off, although the features are
    // unchanged.
    Check(layer->put_Selectable(VARIANT_FALSE));
    EXPECT_FALSE(host.Actions().get_ActionEnable(features, HookAction::Select));
}

} // namespace
} // namespace zuvo::test
