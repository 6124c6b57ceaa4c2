/*
 * Tests how the host control passes mouse, keys and view changes on to its current tool, and what
 * it does itself when no tool is in charge. A logging tool and a view listener write down each
 * call they get, and the tests compare those logs as well as the extent, pixels and hook events.
 * Take hands over the log so far and empties it, so the checks depend on the order of the steps.
 * Later tests close the host at awkward moments and repeat changes that should be announced once.
 */
#include "map/listeners.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// The tool is added as a command before it is chosen, and choosing it is what causes the "click"
// in its log. If the current tool refuses to go, the new one is returned without having become
// current.
ComPtr<LoggingTool> UseLoggingTool(const TestHost& host)
{
    auto tool = Make<LoggingTool>();
    Check(host.Control()->AddCommand(tool));
    host.ChooseTool(tool->Unknown());
    return tool;
}

TEST(HostControl, RoutesInputToTheCurrentTool)
{
    TestHost host;
    const auto tool = UseLoggingTool(host);
    EXPECT_EQ(tool->Take(), Log{"click"});
    EXPECT_EQ(host.Cursor(), LoadCursorW(nullptr, IDC_CROSS));

    host.Press({10, 20}, ShiftHeld);
    EXPECT_EQ(GetCapture(), host.ViewWindow());
    // The mouse has left the view at x -5, and the tool still hears of it because the press
    // captured the mouse.
    host.Move({-5, 30}, ControlHeld);
    host.Release({-5, 30});
    EXPECT_EQ(GetCapture(), nullptr);
    // A line gives the button, the modifier keys and the position. The first move carries button
    // 0, as the mouse travels to the spot before the button goes down.
    EXPECT_EQ(tool->Take(), (Log{"move 0 1 10 20", "down 1 1 10 20", "move 1 2 -5 30", "up 1 0 -5 30"}));

    host.DoubleClick({1, 2});
    // The second press arrives as "double" and not as another "down", but its release is still
    // reported.
    EXPECT_EQ(tool->Take(), (Log{"move 0 0 1 2", "down 1 0 1 2", "up 1 0 1 2", "double", "up 1 0 1 2"}));
    host.Click({1, 2}, NoShiftKey, RightButton);
    EXPECT_EQ(tool->Take(), (Log{"move 0 0 1 2", "down 2 0 1 2", "up 2 0 1 2", "menu 1 2"}));
    host.Key(VK_ESCAPE, ShiftHeld | AltHeld);
    // 27 is the Escape key and 5 is Shift, 1, plus Alt, 4.
    EXPECT_EQ(tool->Take(), (Log{"key down 27 5", "key up 27 5"}));
    host.SetExtent({0, 0, 10, 10});
    EXPECT_EQ(tool->Take(), Log{"refresh"});

    tool->enabled = false;
    host.Press({1, 2});
    // A disabled tool still gets moves, but no press.
    EXPECT_EQ(tool->Take(), Log{"move 0 0 1 2"});
}

TEST(HostControl, ChangesToolsOnlyWithTheOldOnesConsent)
{
    TestHost host;
    const auto first = UseLoggingTool(host);
    host.ChooseTool(first->Unknown());
    first->clings = true;
    const auto second = UseLoggingTool(host);
    EXPECT_EQ(host.CurrentTool(), first->Unknown());

    first->clings = false;
    host.ChooseTool(second->Unknown());
    // Choosing the current tool again adds no second click. The two deactivate entries are the
    // attempt that was refused and the one that was granted.
    EXPECT_EQ(first->Take(), (Log{"click", "deactivate", "deactivate"}));
    EXPECT_EQ(second->Take(), Log{"click"});
}

TEST(HostControl, PansAndZoomsAboutTheMouseWithOneRefreshEach)
{
    TestHost host;
    const auto listener = Make<ViewListener>(host.Map());
    host.Drag({100, 100}, {150, 120});
    // Dragging 50 right and 20 down moves the map with the mouse, so the extent goes 50 to the
    // left and 20 up.
    EXPECT_EQ(host.Extent(), (Bounds{-50, 20, 350, 420}));
    EXPECT_EQ(std::ranges::count(listener->Take(), "refreshed 15"), 1);

    UseLoggingTool(host);
    // The middle button pans even while a tool is current, and the opposite drag restores the
    // first extent exactly.
    host.Drag({150, 120}, {100, 100}, NoShiftKey, MiddleButton);
    EXPECT_EQ(host.Extent(), (Bounds{0, 0, 400, 400}));

    host.Wheel({100, 100}, 3);
    EXPECT_LT(host.Extent().Width(), 300);
    host.Move({100, 100});
    ASSERT_TRUE(host.Record().mousePosition);
    // Pixel 100, 100 was map point 100, 300 before the wheel turned and must still be, as zooming
    // keeps the place under the mouse fixed.
    EXPECT_NEAR(host.Record().mousePosition->x, 100, 1e-9);
    EXPECT_NEAR(host.Record().mousePosition->y, 300, 1e-9);
}

TEST(HostControl, MovesASlowPictureInsteadOfDrawingItAtEveryStep)
{
    TestHost host({MakeLayer({.name = L"Lot", .features = {{Box(90, 290, 110, 310)}}, .color = Red})});
    const auto listener = Make<ViewListener>(host.Map());
    // The delay makes drawing the layers slow. The change of extent below gives the control one
    // such drawing to go by before the drag starts.
    listener->onCall = [](const std::string& call) { Sleep(call == "layers drawn" ? 60 : 0); };
    host.SetExtent({0, 0, 400, 400});
    listener->Take();

    host.Press({100, 100});
    host.Move({250, 200});
    // The lot's centre was at pixel 100, 100 and has followed the mouse, yet the log shows no
    // drawing of layers until the button is released.
    EXPECT_EQ(host.Pixel({250, 200}), Red);
    EXPECT_EQ(listener->Take(), Log{"bounds"});
    host.Release({250, 200});
    EXPECT_EQ(listener->Take(), (Log{"refreshed 15", "layers drawn"}));
}

TEST(HostControl, MayBeClosedFromInsideAnyCall)
{
    for (const std::string closingCall : {"click", "move", "down", "up", "double", "menu", "key down", "refresh",
                                          "deactivate", "bounds", "refreshed", "layers drawn"})
    {
        for (const zuvoHook kind : {zuvoHook::MapControl, zuvoHook::PageLayoutControl})
        {
            TestHost host({MakeLayer({L"Lot", {{Box(0, 0, 9, 9)}}})}, {.kind = kind});
            const auto tool = Make<LoggingTool>();
            const auto listener = Make<ViewListener>(host.ActiveView());
            // Tool and listener share one handler, so the host can be closed from within a call to
            // either. Names are compared whole, without the numbers seen in the logs.
            tool->onCall = listener->onCall = [&](const std::string& call) {
                if (call == closingCall)
                    host.Close();
            };
            Check(host.Control()->AddCommand(tool));
            host.ChooseTool(tool->Unknown());
            host.DoubleClick({9, 9});
            host.Click({9, 9}, NoShiftKey, RightButton);
            host.Key('A');
            host.Drag({9, 9}, {50, 50}, NoShiftKey, MiddleButton);
            // Taking the tool away provokes "deactivate". Its result is ignored because by now the
            // host is closed in most rounds.
            host.Helper().putref_CurrentTool(nullptr);

            EXPECT_EQ(host.ViewWindow(), nullptr) << closingCall;
            EXPECT_EQ(host.CurrentTool(), nullptr) << closingCall;
            // Exactly one closing event is expected, even though input kept coming after the
            // close.
            EXPECT_EQ(host.Record().hookEvents, std::vector<long>{HookClosed}) << closingCall;
        }
    }
}

TEST(HostControl, ClosesWithItsWindowAndSoReleasesItsCommands)
{
    TestHost host;
    const auto view = host.ActiveView();
    // Counted before the tool exists. The pointer that UseLoggingTool returns is dropped at once,
    // so the host alone keeps the tool alive and the count must fall back when the window goes.
    const long objects = ModuleLockCount();
    UseLoggingTool(host);
    DestroyWindow(host.ViewWindow());

    EXPECT_EQ(ModuleLockCount(), objects);
    EXPECT_FALSE(Get(view, &IActiveView::get_IsActive));
    EXPECT_EQ(host.FocusMap(), nullptr);
    EXPECT_EQ(host.Actions().DoAction(PointAt(1, 1), HookAction::Flash), E_UNEXPECTED);
}

TEST(HostControl, AnnouncesRealChangesOnly)
{
    TestHost host(
        {}, {.secondMapLayers = {MakeLayer({.name = L"Lot", .features = {{Box(0, 0, 400, 400)}}, .color = Red})}});
    // The second round sets the same values again and must add nothing to the events checked at
    // the end.
    for (int twice = 0; twice < 2; ++twice)
    {
        host.Set(L"IdentifyAllowHyperlinks", false);
        host.Permit(Permission::Measure, false);
        Check(host.Control()->putref_FocusMap(host.Map(1)));
        Check(host.Map(0)->put_MapUnits(zuvoUnits::Feet));
    }
    // The second map's lot fills the view, so red shows that the focus really moved to that map.
    EXPECT_EQ(host.Pixel({200, 200}), Red);
    EXPECT_FALSE(Get(As<IActiveView>(host.Map(0)), &IActiveView::get_IsActive));

    const auto maps = Create<IArray>(CLSID_ObjectArray);
    // An empty list of maps is refused and leaves no event behind; the list with one map is
    // accepted.
    EXPECT_EQ(host.Control()->SetMaps(maps), E_INVALIDARG);
    Check(maps->Add(host.Map(0)));
    Check(host.Control()->SetMaps(maps));
    EXPECT_EQ(host.Record().hookEvents,
              (std::vector<long>{HookSettingsChanged, HookPermissionsChanged, HookFocusMapChanged,
                                 HookActiveViewChanged, HookDocumentChanged}));
}

} // namespace
} // namespace zuvo::test
