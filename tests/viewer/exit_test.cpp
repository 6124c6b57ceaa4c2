// The library lives in its host's process: after it has served, the host must still end as it would without it.
#include "driving.h"
#include "resources/measure_ids.h"
#include "support/time_limit.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using namespace std::chrono_literals;

POINT Centre(const RECT& place)
{
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

void EmptyClipboard()
{
    ThrowUnless(OpenClipboard(nullptr));
    ::EmptyClipboard();
    CloseClipboard();
}

// The viewer may hold the clipboard open for a moment while it copies.
bool ClipboardHolds(std::wstring_view text)
{
    return PumpUntil(
        [&] {
            std::wstring held;
            return SUCCEEDED(Guard([&] { held = ClipboardText(); })) && held.find(text) != std::wstring::npos;
        },
        Patience);
}

void ChooseLastLayer(HWND frame)
{
    HWND layers = ChildOfClass(frame, WC_TREEVIEWW);
    ThrowUnless(PumpUntil([&] { return Send(layers, TVM_GETCOUNT) > 1; }, Patience));
    LRESULT last = Send(layers, TVM_GETNEXTITEM, TVGN_ROOT);
    while (const LRESULT next = Send(layers, TVM_GETNEXTITEM, TVGN_NEXT, last))
        last = next;
    Send(layers, TVM_SELECTITEM, TVGN_CARET, last);
}

// Chooses the first item of the context menu under that point.
void CopyThroughMenu(POINT at)
{
    MoveTo(at);
    Mouse(MOUSEEVENTF_RIGHTDOWN);
    Mouse(MOUSEEVENTF_RIGHTUP);
    ThrowUnless(PumpUntil([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, Patience));
    Type({VK_DOWN, VK_RETURN});
}

TEST(Exit, TheViewerEndsCleanlyAfterEveryToolAndCopy)
{
    SetTimeLimit(5min);
    EmptyClipboard();
    const RunningViewer viewer(L"town.json");
    const ViewerWindow window(viewer, L"town.json - zuvoViewer");
    ChooseLastLayer(window.Frame());

    window.Push(Button::Identify);
    HWND identify = window.Opened(L"Identify");
    Click(window.InView(0.5));
    ASSERT_TRUE(Says(ChildOfClass(identify, STATUSCLASSNAMEW), L"Identified \\d+ feature"));
    Click(Centre(ScreenRect(ChildOfClass(identify, WC_TREEVIEWW))));
    Inject({.type = INPUT_KEYBOARD, .ki = {VK_CONTROL, 0, 0, 0, 0}});
    Type({'C'});
    Inject({.type = INPUT_KEYBOARD, .ki = {VK_CONTROL, 0, KEYEVENTF_KEYUP, 0, 0}});
    EXPECT_TRUE(ClipboardHolds(L"\t"));

    window.Push(Button::Find);
    HWND find = window.Opened(L"Find");
    Send(ChildOfClass(find, WC_TABCONTROLW), TCM_SETCURFOCUS, 0);
    Type({'M', 'I', 'L', 'L', VK_RETURN});
    EXPECT_TRUE(PumpUntil([&] { return Send(ChildOfClass(find, WC_LISTVIEWW), LVM_GETITEMCOUNT) > 0; }, Patience));

    window.Push(Button::Measure);
    HWND measure = window.Opened(L"Measure");
    Click(window.InView(0.25));
    MoveTo(window.InView(0.75));
    EXPECT_TRUE(Says(GetDlgItem(measure, IDC_MEASURE_RESULT), L"Length"));
    Type({VK_ESCAPE});

    // Only pointed with: a click on a link would open its document.
    window.Push(Button::Hyperlink);
    MoveTo(window.InView(0.4));
    MoveTo(window.InView(0.45));

    window.Push(Button::Swipe);
    MoveTo(window.InView(0.02));
    Mouse(MOUSEEVENTF_LEFTDOWN);
    MoveTo(window.InView(0.5));
    Mouse(MOUSEEVENTF_LEFTUP);

    window.Push(Button::Flicker);
    PumpFor(1s);
    window.Push(Button::Flicker);

    window.Push(Button::Transparency);
    Type({VK_ESCAPE});

    window.Push(Button::Credits);
    HWND credits = viewer.WaitForWindow(L"#32770", L"Service Layer Credits");
    CopyThroughMenu(Centre(ScreenRect(credits)));
    Type({VK_ESCAPE});
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(credits); }, Patience));
    EXPECT_TRUE(ClipboardHolds(L"Streets - Street data by the Alderbrook Roads Office."));

    PostMessageW(window.Frame(), WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
}

} // namespace
} // namespace zuvo::test
