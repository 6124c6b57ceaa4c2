/*
 * Sends mouse messages straight to a splitter bar and checks its position, its collapsed state and
 * the messages its parent gets. The bar is 8 pixels high and spans a parent whose client area is
 * 400 by 300. Mouse positions are relative to the bar, so their meaning shifts as it moves.
 */
#include "platform/splitter.h"

#include "parent_window.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class SplitterTest : public testing::Test
{
protected:
    SplitterTest() { splitter.Init(bar, false, true); }

    void Mouse(UINT message, int x, int y) const { Send(bar, message, 0, MAKELPARAM(x, y)); }
    void DragBy(int distance) const
    {
        Mouse(WM_LBUTTONDOWN, 200, 3);
        Mouse(WM_MOUSEMOVE, 200, 3 + distance);
        // The bar has followed the pointer by now, so the same grip point is at y 3 again.
        Mouse(WM_LBUTTONUP, 200, 3);
    }
    void DoubleClick() const
    {
        // Windows sends a press and a release before the double-click message, and this supplies
        // both.
        DragBy(0);
        Mouse(WM_LBUTTONDBLCLK, 200, 3);
    }
    auto Moves() const { return parent.Received(SplitterCtrl::MovedMessage, ParentWindow::ControlId); }

    ParentWindow parent;
    HWND bar = parent.AddControl(WC_STATICW, SS_NOTIFY, {0, 100, 400, 108});
    SplitterCtrl splitter;
};

TEST_F(SplitterTest, FollowsADragButNeverLeavesItsParent)
{
    DragBy(40);
    // The button is already up, so this move must leave the bar at 140.
    Mouse(WM_MOUSEMOVE, 200, 7);
    EXPECT_EQ(RectInParent(bar).top, 140);
    EXPECT_EQ(Moves(), 1);
    EXPECT_FALSE(splitter.IsCollapsed());

    DragBy(1000);
    // The bar stops with its lower edge on the parent's, and reaching that end counts as
    // collapsed.
    EXPECT_EQ(RectInParent(bar).bottom, 300);
    EXPECT_TRUE(splitter.IsCollapsed());
    EXPECT_FALSE(splitter.CollapsUp());
}

TEST_F(SplitterTest, ADoubleClickCollapsesAndRestores)
{
    DoubleClick();
    EXPECT_TRUE(splitter.IsCollapsed() && splitter.CollapsUp());
    DoubleClick();
    EXPECT_FALSE(splitter.IsCollapsed());
    EXPECT_EQ(RectInParent(bar).top, 100);
}

TEST_F(SplitterTest, ItsButtonTurnsTheSplit)
{
    Mouse(WM_LBUTTONDOWN, 4, 4);
    EXPECT_TRUE(splitter.IsVerticalSplit());
    EXPECT_EQ(Width(RectInParent(bar)), splitter.SplitterSize());
    EXPECT_EQ(Moves(), 1);
}

} // namespace
} // namespace zuvo::test
