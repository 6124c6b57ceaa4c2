// The built viewer and library in a process of their own, worked through the system's mouse and keyboard queue.
#include "framework/text.h"
#include "resources/measure_ids.h"
#include "running_viewer.h"
#include "support/time_limit.h"

#include <gtest/gtest.h>

#include <regex>

namespace zuvo::test
{
namespace
{

using namespace std::chrono_literals;

constexpr COLORREF LakeColor = RGB(0, 0, 255);
constexpr COLORREF BedColor = RGB(255, 255, 0);

// Both layers reach beyond the view, which is 1,000 metres across.
constexpr std::string_view Document = R"({"maps": [{
  "name": "Lake", "system": 32632, "extent": [499500, 5500000, 500500, 5500001],
  "layers": [
    {"name": "Lake", "symbol": {"color": "#0000FF"}, "links": [{"feature": 1, "link": "depths.zuvotest"}],
     "features": "lake.geojson"},
    {"name": "Bed", "symbol": {"color": "#FFFF00"}, "features": "lake.geojson"}]}]})";
constexpr std::string_view Lake = R"({"type": "FeatureCollection",
  "crs": {"type": "name", "properties": {"name": "EPSG:32632"}},
  "features": [{"type": "Feature", "properties": {"Name": "Mere"}, "geometry": {"type": "Polygon", "coordinates":
    [[[499000, 5499000], [501000, 5499000], [501000, 5501000], [499000, 5501000], [499000, 5499000]]]}}]})";

// By their identifiers on the viewer's toolbar.
enum class Button
{
    Bookmarks = 1002,
    Identify,
    Hyperlink,
    Find,
    Measure,
    Swipe,
};

void Inject(INPUT input)
{
    ThrowUnless(SendInput(1, &input, sizeof input) == 1);
    PumpFor(100ms);
}

void Mouse(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    Inject({.type = INPUT_MOUSE, .mi = {dx, dy, 0, flags, 0, 0}});
}

void MoveTo(POINT screen)
{
    constexpr int FullRange = 0x10000;
    Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MulDiv(screen.x, FullRange, GetSystemMetrics(SM_CXSCREEN)) + 1,
          MulDiv(screen.y, FullRange, GetSystemMetrics(SM_CYSCREEN)) + 1);
}

void Click(POINT screen)
{
    MoveTo(screen);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
}

void Type(std::initializer_list<WORD> keys)
{
    for (const WORD key : keys)
    {
        for (const DWORD flags : {0, KEYEVENTF_KEYUP})
            Inject({.type = INPUT_KEYBOARD, .ki = {key, 0, flags, 0, 0}});
    }
}

// `GetWindowText` does not ask the controls of another process.
std::wstring TextIn(HWND control)
{
    wchar_t text[512] = {};
    Send(control, WM_GETTEXT, std::size(text), text);
    return text;
}

HWND ChildOfClass(HWND parent, const wchar_t* className)
{
    return FindWindowExW(parent, nullptr, className, nullptr);
}

class EndToEnd : public testing::Test
{
protected:
    EndToEnd()
    {
        SetTimeLimit(5min);
        folder.Write("lake.geojson", Lake);
        folder.Write("depths.zuvotest", "");
        viewer.emplace(L"\"" + folder.Write("lake.json", Document).wstring() + L"\"");
        frame = viewer->WaitForWindow(nullptr, L"lake.json - zuvoViewer");
        SetWindowPos(frame, nullptr, 0, 0, 900, 600, SWP_NOZORDER);
        view = GetWindow(frame, GW_CHILD);
        for (HWND child = view; child; child = GetWindow(child, GW_HWNDNEXT))
            view = Height(ScreenRect(child)) * Width(ScreenRect(child)) > 400 * 400 ? child : view;
    }

    // In the middle row of the view, at that share of its width.
    POINT InView(double share) const
    {
        const RECT place = ScreenRect(view);
        return {place.left + std::lround(share * Width(place)), place.top + Height(place) / 2};
    }

    bool Shows(double share, COLORREF color) const
    {
        const POINT at = InView(share);
        return PumpUntil([&] { return PixelAt(GetDesktopWindow(), at) == color; }, Patience);
    }

    // Found by pointing at the toolbar until the button lights up: under emulation another process's memory reads
    // as zeros, so its rectangle cannot be asked for.
    void Push(Button button) const
    {
        HWND toolbar = ChildOfClass(frame, TOOLBARCLASSNAMEW);
        ThrowUnless(PumpUntil([&] { return Send(toolbar, TB_ISBUTTONENABLED, static_cast<int>(button)); }, Patience));
        const LRESULT wanted = Send(toolbar, TB_COMMANDTOINDEX, static_cast<int>(button));
        const LRESULT size = Send(toolbar, TB_GETBUTTONSIZE);
        const RECT bar = ScreenRect(toolbar);
        LRESULT hot = -1;
        for (POINT at{bar.left + LOWORD(size) / 2, bar.top + HIWORD(size) / 2}; at.x < bar.right;)
        {
            MoveTo(at);
            // Each step lands on another button or in a gap, which the toolbar marks once it has seen the move; a
            // step from one gap to the next waits in vain, and briefly.
            const LRESULT before = hot;
            PumpUntil([&] { return (hot = Send(toolbar, TB_GETHOTITEM)) != before; }, 150ms);
            if (hot == wanted)
                return Click(at);
            ThrowUnless(hot < wanted);
            // Past a button by its width; past a separator, or the gap beside it, by a little.
            at.x += hot >= 0 ? LOWORD(size) : 4;
        }
        ThrowUnless(false);
    }

    // Moved beside the viewer, so that it covers nothing.
    HWND Opened(const wchar_t* title) const
    {
        HWND window = viewer->WaitForWindow(L"#32770", title);
        SetWindowPos(window, nullptr, 950, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return window;
    }

    static bool Says(HWND control, const wchar_t* pattern)
    {
        const std::wregex wanted(pattern);
        const bool said = PumpUntil([&] { return std::regex_search(TextIn(control), wanted); }, Patience);
        EXPECT_TRUE(said) << testing::PrintToString(TextIn(control));
        return said;
    }

    TemporaryFolder folder;
    std::optional<RunningViewer> viewer;
    HWND frame = nullptr;
    HWND view = nullptr;
};

TEST_F(EndToEnd, AUserIdentifiesFindsMeasuresFollowsALinkAndSwipes)
{
    ASSERT_TRUE(Shows(0.5, LakeColor));

    Push(Button::Identify);
    HWND identify = Opened(L"Identify");
    Click(InView(0.5));
    ASSERT_TRUE(Says(ChildOfClass(identify, STATUSCLASSNAMEW), L"Identified 1 feature"));

    Push(Button::Find);
    HWND find = Opened(L"Find");
    Send(ChildOfClass(find, WC_TABCONTROLW), TCM_SETCURFOCUS, 0); // it opens on the page that the user had last
    Type({'E', 'R', 'E', VK_RETURN});
    ASSERT_TRUE(PumpUntil([&] { return Send(ChildOfClass(find, WC_LISTVIEWW), LVM_GETITEMCOUNT) == 2; }, Patience));

    Push(Button::Measure);
    HWND measure = Opened(L"Measure");
    Click(InView(0.25));
    MoveTo(InView(0.75));
    ASSERT_TRUE(Says(GetDlgItem(measure, IDC_MEASURE_RESULT), LR"(Length: (49[6-9]|50[0-3])(\.\d+)? Meters)"));
    Type({VK_ESCAPE});

    const auto log = folder.Path() / "opened.log";
    const std::wstring command = Format(LR"("%s" "%s" "%%1")", BuiltFile("zuvoRecorder.exe").c_str(), log.c_str());
    RegSetValueW(HKEY_CLASSES_ROOT, L".zuvotest", REG_SZ, L".zuvotest", 0);
    RegSetValueW(HKEY_CLASSES_ROOT, LR"(.zuvotest\shell\open\command)", REG_SZ, command.c_str(), 0);
    const ScopeExit forget([] { RegDeleteTreeW(HKEY_CLASSES_ROOT, L".zuvotest"); });
    Push(Button::Hyperlink);
    Click(InView(0.5));
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(log); }, Patience));

    Push(Button::Swipe);
    MoveTo(InView(0.02));
    Mouse(MOUSEEVENTF_LEFTDOWN);
    MoveTo(InView(0.3));
    MoveTo(InView(0.5));
    EXPECT_TRUE(Shows(0.25, BedColor));
    EXPECT_TRUE(Shows(0.75, LakeColor));
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Shows(0.25, LakeColor));

    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer->ExitCode(), EXIT_SUCCESS);
}

// The layer list's rows are 20 pixels high. A row's box lies right of the gap for the tree's buttons, its name right of
// the box.
constexpr long RowHeight = 20;
constexpr long BoxLeft = 25;
constexpr long NameLeft = 36;
constexpr long NameRight = 100;

// Its first row is selected when the document opens.
TEST_F(EndToEnd, TickingALayerLeavesOneRowSelected)
{
    HWND layers = ChildOfClass(frame, WC_TREEVIEWW);
    ASSERT_TRUE(PumpUntil([&] { return Send(layers, TVM_GETCOUNT) == 2; }, Patience));
    const auto bed =
        reinterpret_cast<HTREEITEM>(Send(layers, TVM_GETNEXTITEM, TVGN_NEXT, Send(layers, TVM_GETNEXTITEM, TVGN_ROOT)));
    POINT origin{};
    ClientToScreen(layers, &origin);
    const auto highlighted = [&](int row) {
        long count = 0;
        for (long x = NameLeft; x < NameRight; ++x)
            count += PixelAt(GetDesktopWindow(), {origin.x + x, origin.y + row * RowHeight + RowHeight / 2}) ==
                     GetSysColor(COLOR_HIGHLIGHT);
        return count > 0;
    };

    Click({origin.x + BoxLeft, origin.y + RowHeight + RowHeight / 2});
    ASSERT_TRUE(
        PumpUntil([&] { return (Send(layers, TVM_GETITEMSTATE, bed, TVIS_STATEIMAGEMASK) >> 12) == 1; }, Patience));
    EXPECT_TRUE(PumpUntil([&] { return highlighted(0); }, Patience));
    EXPECT_FALSE(highlighted(1));
}

// Without a bookmark the button still answers, with a menu that says so.
TEST_F(EndToEnd, BookmarksWithoutOneSayThatThereIsNone)
{
    Push(Button::Bookmarks);
    const DWORD process = GetProcessId(viewer->Process());
    const auto menuShown = [&] {
        for (HWND menu = nullptr; (menu = FindWindowExW(nullptr, menu, L"#32768", nullptr));)
        {
            DWORD owner = 0;
            GetWindowThreadProcessId(menu, &owner);
            if (owner == process && IsWindowVisible(menu))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(PumpUntil(menuShown, Patience));
    Type({VK_ESCAPE});
    EXPECT_TRUE(PumpUntil([&] { return !menuShown(); }, Patience));
}

} // namespace
} // namespace zuvo::test
