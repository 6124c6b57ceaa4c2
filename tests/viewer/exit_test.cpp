// The library lives in its host's process: after it has served, the host must still end as it would without it.
#include "driving.h"
#include "resources/measure_ids.h"
#include "support/time_limit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace zuvo::test
{
namespace
{

using namespace std::chrono_literals;

POINT Centre(const RECT& place)
{
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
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

void EmptyClipboard()
{
    ThrowUnless(PumpUntil([] { return OpenClipboard(nullptr) != FALSE; }, Patience));
    ::EmptyClipboard();
    CloseClipboard();
}

// What the viewer put on the clipboard, which was empty before.
std::wstring CopiedBy(const std::function<void()>& copy)
{
    EmptyClipboard();
    copy();
    std::wstring held;
    PumpUntil([&] { return SUCCEEDED(Guard([&] { held = ClipboardText(); })) && !held.empty(); }, Patience);
    return held;
}

void TypeWithControl(WORD key)
{
    Inject({.type = INPUT_KEYBOARD, .ki = {VK_CONTROL, 0, 0, 0, 0}});
    Type({key});
    Inject({.type = INPUT_KEYBOARD, .ki = {VK_CONTROL, 0, KEYEVENTF_KEYUP, 0, 0}});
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

// Opens the context menu of the list's focused row from the keyboard, and chooses the item of that access key.
void ChooseFromRowMenu(WORD accessKey)
{
    Type({VK_APPS});
    ThrowUnless(PumpUntil([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, Patience));
    Type({accessKey});
    ThrowUnless(PumpUntil([] { return FindWindowW(L"#32768", nullptr) == nullptr; }, Patience));
}

// In the pane's field column, where no link can be clicked.
void ClickIntoFields(HWND identify)
{
    const RECT fields = ScreenRect(DescendantOfClass(identify, WC_LISTVIEWW));
    Click({fields.left + 10, (fields.top + fields.bottom) / 2});
}

// The whole feature from the tree and from the pane's menu, then the first field's value.
void CopyFromIdentify(HWND identify)
{
    const std::wstring feature = CopiedBy([&] {
        Click(Centre(ScreenRect(ChildOfClass(identify, WC_TREEVIEWW))));
        TypeWithControl('C');
    });
    EXPECT_NE(feature.find(L'\t'), std::wstring::npos) << testing::PrintToString(feature);

    ClickIntoFields(identify);
    TypeWithControl('A');
    EXPECT_EQ(CopiedBy([] { ChooseFromRowMenu('O'); }), feature);
    const std::wstring value = CopiedBy([] { ChooseFromRowMenu('C'); });
    EXPECT_NE(feature.find(L"\t" + value + L"\r\n"), std::wstring::npos) << testing::PrintToString(value);
}

bool IsWholeBitmap(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    char header[6] = {};
    if (!stream.read(header, std::size(header)))
        return false;
    std::uint32_t declared = 0;
    std::memcpy(&declared, header + 2, sizeof declared);
    std::error_code error;
    return header[0] == 'B' && header[1] == 'M' && std::filesystem::file_size(file, error) == declared;
}

// The raster of the selected field, in the raster viewer, written to a file through its Copy To.
void CopyRasterTo(const ViewerWindow& window, HWND identify, const std::filesystem::path& file)
{
    ClickIntoFields(identify);
    Type({VK_HOME, 'P'}); // the list finds the row by its first letter
    ChooseFromRowMenu('R');
    HWND viewer = window.Opened(L"Raster Viewer");
    constexpr int CopyTo = 10;
    PushButton(DescendantOfClass(viewer, TOOLBARCLASSNAMEW), CopyTo);
    HWND chooser = window.Opened(L"Save As");
    SetWindowTextW(DescendantOfClass(chooser, L"Edit"), file.c_str());
    PostMessageW(chooser, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(PumpUntil([&] { return IsWholeBitmap(file); }, Patience));
}

// The middle row of the view, as the screen shows it.
std::vector<COLORREF> ViewRow(const ViewerWindow& window)
{
    std::vector<COLORREF> row;
    for (int step = 1; step < 20; ++step)
        row.push_back(PixelAt(GetDesktopWindow(), window.InView(step / 20.0)));
    return row;
}

// The slider's popup, which has no title.
HWND OpenPopup(const RunningViewer& viewer)
{
    HWND popup = nullptr;
    ThrowUnless(PumpUntil(
        [&] {
            for (popup = FindWindowW(L"#32770", nullptr); popup;
                 popup = FindWindowExW(nullptr, popup, L"#32770", nullptr))
            {
                DWORD process = 0;
                GetWindowThreadProcessId(popup, &process);
                if (process == GetProcessId(viewer.Process()) && IsWindowVisible(popup) &&
                    DescendantOfClass(popup, TRACKBAR_CLASSW))
                    return true;
            }
            return false;
        },
        Patience));
    return popup;
}

struct HostRun
{
    const wchar_t* arguments;
    const wchar_t* title;
    std::initializer_list<WORD> search; // a text that Find finds in the document
    bool map;                           // a map of the town, with a raster to view and service layers' credits
};

// Views the town hall, whose feature holds a photograph.
constexpr HostRun Hosts[] = {
    {L"--extent 500528.6,5500376.8,500628.6,5500476.8 town.json",
     L"town.json - zuvoViewer",
     {'M', 'I', 'L', 'L'},
     true},
    {L"--host globe world.json", L"world.json - zuvoViewer", {'E', 'G', 'Y'}, false},
};

class Exit : public testing::TestWithParam<HostRun>
{
};

TEST_P(Exit, TheViewerEndsCleanlyAfterEveryToolAndCopy)
{
    SetTimeLimit(5min);
    const HostRun& run = GetParam();
    const TemporaryFolder folder;
    const RunningViewer viewer(run.arguments);
    const ViewerWindow window(viewer, run.title);
    ChooseLastLayer(window.Frame());

    window.Push(Button::Identify);
    HWND identify = window.Opened(L"Identify");
    Click(window.InView(0.5));
    ASSERT_TRUE(Says(ChildOfClass(identify, STATUSCLASSNAMEW), L"Identified \\d+ feature"));
    CopyFromIdentify(identify);
    if (run.map)
        CopyRasterTo(window, identify, folder.Path() / "photograph.bmp");

    window.Push(Button::Find);
    HWND find = window.Opened(L"Find");
    Send(ChildOfClass(find, WC_TABCONTROLW), TCM_SETCURFOCUS, 0);
    Type(run.search);
    Type({VK_RETURN});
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

    HWND toolbar = ChildOfClass(window.Frame(), TOOLBARCLASSNAMEW);
    const auto flickers = [&] { return Send(toolbar, TB_ISBUTTONCHECKED, static_cast<int>(Button::Flicker)) != 0; };
    const std::vector<COLORREF> steady = ViewRow(window);
    window.Push(Button::Flicker);
    EXPECT_TRUE(PumpUntil([&] { return flickers() && ViewRow(window) != steady; }, Patience));
    window.Push(Button::Flicker);
    EXPECT_TRUE(PumpUntil([&] { return !flickers(); }, Patience));

    window.Push(Button::Transparency);
    HWND slider = OpenPopup(viewer);
    Type({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(slider); }, Patience));

    if (run.map)
    {
        window.Push(Button::Credits);
        HWND credits = viewer.WaitForWindow(L"#32770", L"Service Layer Credits");
        CopyThroughMenu(Centre(ScreenRect(credits)));
        Type({VK_ESCAPE});
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(credits); }, Patience));
        EXPECT_TRUE(ClipboardHolds(L"Streets - Street data by the Alderbrook Roads Office."));
    }

    PostMessageW(window.Frame(), WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer.ExitCode(), EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Hosts, Exit, testing::ValuesIn(Hosts),
                         [](const testing::TestParamInfo<HostRun>& info) { return info.param.map ? "Map" : "Globe"; });

} // namespace
} // namespace zuvo::test
