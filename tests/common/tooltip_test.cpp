/*
 * Drives the tooltip with a real parent window and checks where it lands, how it breaks long text,
 * when it fades and when it hides. Positions passed to Show are relative to the parent, while the
 * checks read screen coordinates. Fading and hiding behind a minimized parent happen while
 * messages are pumped, so those tests wait for them.
 */
#include "common/tooltip.h"

#include "support/environment.h"
#include "support/leak_check.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

BYTE AlphaOf(HWND window)
{
    // The value stays 0 if the window has no layered attributes to give.
    BYTE alpha = 0;
    GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
    return alpha;
}

class ToolTip : public testing::Test
{
protected:
    // A borderless popup, so its client area is the whole screen rectangle from 100, 50 to 500,
    // 350. A tip shown at 10, 20 therefore starts at 110, 70.
    const UniqueWindow parent{
        CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr)};
};

} // namespace

TEST(TipFade, StaysOpaqueThenFadesToItsFloor)
{
    TipFade fade;
    std::vector<int> changes;
    // Each pass stands for one tick of 25 ms. The first change comes on tick 25 and the last on
    // tick 58; falling from 255 to 119 over those 34 ticks averages 4 a tick.
    for (int time = 25; time <= 3000; time += 25)
    {
        if (fade.Tick())
            changes.push_back(time);
    }
    EXPECT_EQ(changes.front(), 625);
    EXPECT_EQ(changes.back(), 1450);
    EXPECT_EQ(fade.Alpha(), 119);
}

TEST_F(ToolTip, StaysInsideItsParentAndNeverTakesTheFocus)
{
    Activate(parent);
    CNqToolTip tip(false);
    tip.SetText(parent, L"short");
    tip.Show(parent, 10, 20);
    EXPECT_EQ(ScreenRect(tip.Handle()).left, 110);
    EXPECT_EQ(ScreenRect(tip.Handle()).top, 70);
    EXPECT_EQ(GetActiveWindow(), parent.Get());

    // Starting at 499 the tip would cross the right edge at 500, so it has to be moved left.
    tip.Show(parent, 399, 20);
    EXPECT_EQ(ScreenRect(tip.Handle()).left + Width(ClientRect(tip.Handle())) + 4, 500);
}

TEST_F(ToolTip, BreaksALongLinkIntoLinesThatFitItsParent)
{
    CNqToolTip tip(false);
    tip.SetText(parent, L"short");
    const long lineHeight = Height(ClientRect(tip.Handle()));

    // The text holds no space, so breaking between words alone could not make it fit the 400
    // pixels.
    tip.SetText(parent, L"https://example.com/" + std::wstring(3000, L'W'));
    tip.Show(parent, 399, 20);
    const RECT placed = ScreenRect(tip.Handle());
    EXPECT_GE(placed.left, 100);
    EXPECT_LE(placed.right, 500);
    EXPECT_GT(Height(placed), 20 * lineHeight);

    // Below the narrowest line a tip is wider than its parent and starts at the parent's left edge.
    SetWindowPos(parent, nullptr, 0, 0, 120, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tip.SetText(parent, std::wstring(200, L'W'));
    tip.Show(parent, 99, 20);
    EXPECT_EQ(ScreenRect(tip.Handle()).left, 100);
}

TEST_F(ToolTip, ARepeatedShowChangesNothingUnlessTheTipWasHidden)
{
    CNqToolTip tip(false);
    const auto show = [&] {
        tip.SetText(parent, L"same");
        tip.Show(parent, 10, 20);
    };
    show();
    // Moving the tip by hand leaves a trace: a second identical show that placed it again would
    // bring its left edge back to 110.
    SetWindowPos(tip.Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    show();
    EXPECT_EQ(ScreenRect(tip.Handle()).left, 0);

    Send(tip.Handle(), WM_MOUSEMOVE);
    EXPECT_FALSE(IsWindowVisible(tip.Handle()));
    show();
    EXPECT_TRUE(IsWindowVisible(tip.Handle()));
}

TEST_F(ToolTip, EveryShowRestartsTheFadeAndAMinimizedParentHidesIt)
{
    CNqToolTip tip(true);
    tip.Show(parent, 10, 20);
    EXPECT_TRUE(PumpUntil([&] { return AlphaOf(tip.Handle()) < 255; }));
    tip.Show(parent, 10, 20);
    // No messages are pumped between Show and this line, so no timer tick can lower the value
    // first.
    EXPECT_EQ(AlphaOf(tip.Handle()), 255);

    ModifyStyle(parent, 0, WS_MINIMIZE);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(tip.Handle()); }));
}

TEST_F(ToolTip, ReadsRightToLeftInArabicAndLeavesNothingBehind)
{
    const UserInterfaceLanguage arabic(LANG_ARABIC);
    const auto showOnce = [&] {
        // The tip lives inside the measured function, so its destructor has run before leaks are
        // counted.
        CNqToolTip tip(true);
        tip.SetText(parent, L"text");
        tip.Show(parent, 0, 0);
        EXPECT_TRUE(GetWindowExStyle(tip.Handle()) & WS_EX_RTLREADING);
    };
    EXPECT_EQ(LeaksOf(showOnce), "");
}

} // namespace zuvo::test
