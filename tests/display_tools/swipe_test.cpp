#include "display_tools/swipe_rules.h"
#include "display_tools/three_layers.h"
#include "module/module.h"
#include "resources/picture_ids.h"
#include "support/failures.h"
#include "support/leak_check.h"
#include "support/ui.h"

namespace zuvo::test
{

using Swipe = ThreeLayers;
using GlobeSwipe = ThreeLayersOnGlobe;

TEST(SwipeRules, ATieForTheNearestEdgeGivesNoDirection)
{
    constexpr RECT Frame{10, 10, 110, 110};
    const std::pair<POINT, SwipeDirection> cases[] = {
        {{20, 60}, SwipeDirection::FromLeft},   {{100, 60}, SwipeDirection::FromRight},
        {{60, 20}, SwipeDirection::FromTop},    {{60, 100}, SwipeDirection::FromBottom},
        {{60, 60}, SwipeDirection::None},       {{15, 15}, SwipeDirection::None},
        {{-500, 60}, SwipeDirection::FromLeft},
    };
    for (const auto& [cursor, direction] : cases)
        EXPECT_EQ(NearestEdge(Frame, cursor), direction) << cursor.x << ", " << cursor.y;
}

TEST_F(Swipe, PeelsTheLayerOffFromEachEdgeAndPutsItBack)
{
    top->put_Visible(VARIANT_FALSE);
    host.UseTool(CLSID_ControlsMapSwipeTool);
    const struct
    {
        POINT press, inside, outside;
        UINT idleCursor;
    } edges[] = {{{10, 200}, {190, 300}, {210, 300}, IDCUR_SWIPE_RIGHT},
                 {{390, 200}, {210, 300}, {190, 300}, IDCUR_SWIPE_LEFT},
                 {{200, 10}, {300, 190}, {300, 210}, IDCUR_SWIPE_DOWN},
                 {{200, 390}, {300, 210}, {300, 190}, IDCUR_SWIPE_UP}};
    for (const bool dynamic : {false, true})
    {
        As<IDynamicMap>(host.FocusMap())->put_IsDynamic(ToVariantBool(dynamic));
        RefreshView(host.ActiveView());
        for (const auto& edge : edges)
        {
            SCOPED_TRACE(testing::Message() << edge.press.x << ", " << edge.press.y << (dynamic ? " dynamic" : ""));
            host.Move(edge.press);
            EXPECT_EQ(host.Cursor(), ResourceCursor(edge.idleCursor));
            host.Press(edge.press);
            host.Move({200, 200});
            EXPECT_EQ(host.Pixel(edge.inside), Blue);
            EXPECT_EQ(host.Pixel(edge.outside), Green);
            host.Release({200, 200});
            EXPECT_EQ(host.CountPixels(Blue), 0);
        }
    }
    EXPECT_FALSE(Get(top, &ILayer::get_Visible));
}

TEST_F(Swipe, ItsCursorShowsTheEdgeTheWholeDisplayAndTheSwipeUnderWay)
{
    host.UseTool(CLSID_ControlsMapSwipeTool);
    const struct
    {
        POINT at;
        UINT idle, swiping;
    } cases[] = {{{10, 200}, IDCUR_SWIPE_RIGHT, IDCUR_SWIPING_HORIZONTALLY},
                 {{390, 200}, IDCUR_SWIPE_LEFT, IDCUR_SWIPING_HORIZONTALLY},
                 {{200, 10}, IDCUR_SWIPE_DOWN, IDCUR_SWIPING_VERTICALLY},
                 {{200, 390}, IDCUR_SWIPE_UP, IDCUR_SWIPING_VERTICALLY},
                 {{200, 200}, IDCUR_SWIPE_NO_DIRECTION, IDCUR_SWIPE_NO_DIRECTION}};
    for (const auto& [at, idle, swiping] : cases)
    {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        host.Move(at);
        EXPECT_EQ(host.Cursor(), ResourceCursor(idle));
        for (const UINT key : {VK_CONTROL, VK_SHIFT})
        {
            const HeldKey held(key);
            EXPECT_EQ(host.Cursor(), ResourceCursor(IDCUR_SWIPE_WHOLE));
        }
        host.Press(at);
        host.Move({200, 200});
        EXPECT_EQ(host.Cursor(), ResourceCursor(swiping));
        host.Release({200, 200});
    }
}

TEST_F(Swipe, TheSettingAndTheChoiceSayWhichLayersGo)
{
    const struct
    {
        bool single;
        ILayer* chosen;
        COLORREF north;
    } cases[] = {{true, middle, Red}, {false, middle, Blue}, {false, group, Blue}, {true, group, Red}};
    const auto tool = host.UseTool(CLSID_ControlsMapSwipeTool);
    for (const auto& expected : cases)
    {
        host.Set(L"SwipeSingleLayer", expected.single);
        Choose(expected.chosen);
        host.Move({200, 200});
        host.Press({200, 200});
        EXPECT_EQ(host.CountPixels(Blue), 0) << "the centre has no direction";
        host.Move({201, 200}, ControlHeld);
        EXPECT_EQ(host.Pixel(North), expected.north);
        EXPECT_EQ(host.Pixel(South), Blue);
        host.Release({200, 200});
        EXPECT_TRUE(AllVisible());
    }
}

TEST_F(Swipe, DrawsTheMapOncePerChangeOfView)
{
    host.UseTool(CLSID_ControlsMapSwipeTool);
    host.Move({10, 200});
    const auto drawings = Make<DrawingCounter>(host.FocusMap());
    host.Drag({10, 200}, {300, 200});
    host.Drag({10, 200}, {100, 200});
    EXPECT_EQ(drawings->count, 1);

    host.SetExtent({0, 0, 200, 200});
    drawings->count = 0;
    host.Drag({10, 200}, {300, 200});
    EXPECT_EQ(drawings->count, 1);
}

TEST_F(Swipe, NeedsALayerAMapAndThePermission)
{
    const auto command = host.AddCommand(CLSID_ControlsMapSwipeTool);
    const auto tool = As<ITool>(command);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    EXPECT_EQ(Get(command, &ICommand::get_Tooltip), L"Swipe : Middle");
    EXPECT_EQ(tool->OnMouseDown(RightButton, 0, 5, 5), S_FALSE);
    EXPECT_EQ(tool->OnMouseUp(LeftButton, 0, 5, 5), S_FALSE);

    Choose(nullptr);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    EXPECT_EQ(Get(tool, &ITool::get_Cursor), ToOleHandle(ResourceCursor(IDCUR_SWIPE_NO_LAYER)));
    MakeDynamic();
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::LayerEffects, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));

    const TestHost layout({}, {.kind = zuvoHook::PageLayoutControl});
    Choose(middle);
    EXPECT_FALSE(Get(layout.AddCommand(CLSID_ControlsMapSwipeTool), &ICommand::get_Enabled));
    const FailingCreation noState(CLSID_LayerDisplayState);
    VARIANT_BOOL enabled;
    EXPECT_EQ(command->get_Enabled(&enabled), E_FAIL);
}

TEST_F(Swipe, WhateverFailsLeavesLayersAndFilesAsTheyWereAndNoBadPicture)
{
    host.Set(L"SwipeSingleLayer", false);
    const auto tool = host.UseTool(CLSID_ControlsMapSwipeTool);
    const long files = TemporaryFiles();
    const auto tryEach = [&]<class Failure>() {
        for (long skipped = 0;; ++skipped)
        {
            As<ISwipeTool>(tool)->ReleaseImages();
            tool->OnMouseMove(0, 0, 10, 200);
            bool failed = false;
            {
                const Failure failure(skipped);
                tool->OnMouseDown(LeftButton, 0, 10, 200);
                failed = failure.Happened();
            }
            EXPECT_TRUE(AllVisible()) << skipped;
            EXPECT_EQ(TemporaryFiles(), files) << skipped;
            tool->OnMouseMove(LeftButton, 0, 300, 200);
            EXPECT_EQ(host.Pixel(North), Blue) << skipped;
            tool->OnMouseUp(LeftButton, 0, 300, 200);
            if (!failed)
                return;
        }
    };
    const auto tryAll = [&] {
        tryEach.operator()<FailingCreation>();
        tryEach.operator()<FailingAllocation>();
    };
    EXPECT_EQ(LeaksOf(tryAll, 1), "");
}

TEST_F(GlobeSwipe, PeelsTheLayerOffAndTakesNewPicturesWhenTheCameraComesCloser)
{
    host.UseTool(CLSID_ControlsGlobeSwipeTool);
    const long files = TemporaryFiles();
    host.Press({10, 200});
    host.Move({220, 200});
    EXPECT_EQ(host.Pixel(North), Red);
    EXPECT_EQ(host.Pixel(South), Blue);
    EXPECT_EQ(host.Pixel({240, 250}), Green);
    host.Release({220, 200});
    EXPECT_EQ(host.Pixel(South), Green);
    EXPECT_TRUE(AllVisible());
    EXPECT_EQ(TemporaryFiles(), files);

    const auto drawings = Make<DrawingCounter>(host.ActiveView());
    host.Drag({10, 200}, {220, 200});
    EXPECT_EQ(drawings->count, 0);

    host.Camera()->LookAt(0, 0, 2e6);
    host.Press({10, 200});
    host.Move({220, 200});
    EXPECT_EQ(host.Pixel({3, 397}), Blue) << "this was sky before";
    host.Release({220, 200});

    host.Press({200, 200}, ControlHeld);
    EXPECT_EQ(host.Pixel(South), Green) << "without a direction nothing starts";
    host.Release({200, 200});
}

TEST_F(GlobeSwipe, LeavesTheElevationLayerOnAndSurvivesEveryFailure)
{
    host.Set(L"SwipeSingleLayer", false);
    As<IGlobeGround>(host.GlobeDisplay())->SetElevation(top, 100);
    const auto tool = host.UseTool(CLSID_ControlsGlobeSwipeTool);
    const long files = TemporaryFiles();
    for (long skipped = 0, failed = 1; failed; ++skipped)
    {
        As<ISwipeTool>(tool)->ReleaseImages();
        tool->OnMouseUp(LeftButton, 0, 10, 200);
        const FailingAllocation failure(skipped);
        tool->OnMouseDown(LeftButton, 0, 10, 200);
        failed = failure.Happened();
        if (failed)
        {
            EXPECT_TRUE(AllVisible() && TemporaryFiles() == files) << skipped;
        }
    }
    tool->OnMouseMove(LeftButton, 0, 390, 200);
    EXPECT_EQ(host.Pixel(North), Red);
    EXPECT_EQ(host.Pixel(South), Blue);
}

} // namespace zuvo::test
