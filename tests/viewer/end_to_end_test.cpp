// The built viewer and library as a user works them.
#include "driving.h"
#include "framework/text.h"
#include "resources/measure_ids.h"
#include "support/time_limit.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using namespace std::chrono_literals;

// These must match the symbol colours in `Document`: `#0000FF` for the lake and `#FFFF00` for the
// bed.
constexpr COLORREF LakeColor = RGB(0, 0, 255);
constexpr COLORREF BedColor = RGB(255, 255, 0);

// Both layers reach beyond the view, which is 1,000 metres across.
constexpr std::string_view Document = R"({"maps": [{
  "name": "Lake", "system": 32632, "extent": [499500, 5500000, 500500, 5500001],
  "layers": [
    {"name": "Lake", "symbol": {"color": "#0000FF"}, "links": [{"feature": 1, "link": "depths.zuvotest"}],
     "features": "lake.geojson"},
    {"name": "Bed", "symbol": {"color": "#FFFF00"}, "features": "lake.geojson"}]}]})";
// One square of 2,000 metres, centred on the middle of the view's lower edge. Both layers read it,
// so the bed is hidden exactly beneath the lake, and a search for its name finds it twice.
constexpr std::string_view Lake = R"({"type": "FeatureCollection",
  "crs": {"type": "name", "properties": {"name": "EPSG:32632"}},
  "features": [{"type": "Feature", "properties": {"Name": "Mere"}, "geometry": {"type": "Polygon", "coordinates":
    [[[499000, 5499000], [501000, 5499000], [501000, 5501000], [499000, 5501000], [499000, 5499000]]]}}]})";

// Starts a fresh viewer on a small document of its own for each test. The data and the link's
// target are written before the viewer starts, so that they exist when it opens the document. The
// viewer is another process, so results are polled from its controls or from the screen.
class EndToEnd : public testing::Test
{
protected:
    EndToEnd()
    {
        SetTimeLimit(5min);
        folder.Write("lake.geojson", Lake);
        folder.Write("depths.zuvotest", "");
        // The inner quotes keep a path with blanks together as one argument.
        viewer.emplace(L"\"" + folder.Write("lake.json", Document).wstring() + L"\"");
        window.emplace(*viewer, L"lake.json - zuvoViewer");
    }

    POINT InView(double share) const { return window->InView(share); }

    bool Shows(double share, COLORREF color) const
    {
        // Read from the desktop, so this is what a user sees: a window lying over the view would
        // be read instead.
        const POINT at = InView(share);
        return PumpUntil([&] { return PixelAt(GetDesktopWindow(), at) == color; }, Patience);
    }

    void Push(Button button) const { window->Push(button); }
    HWND Opened(const wchar_t* title) const { return window->Opened(title); }

    // The order matters: `window` keeps a reference to `*viewer`, and destruction in reverse lets
    // the folder outlast the viewer. The optionals are filled in the constructor's body, once the
    // files are there.
    TemporaryFolder folder;
    std::optional<RunningViewer> viewer;
    std::optional<ViewerWindow> window;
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
    // These are virtual keys without Shift, so they type "ere", which is found inside "Mere"
    // whatever the case. One hit in each of the two layers makes the two rows awaited below.
    Type({'E', 'R', 'E', VK_RETURN});
    ASSERT_TRUE(PumpUntil([&] { return Send(ChildOfClass(find, WC_LISTVIEWW), LVM_GETITEMCOUNT) == 2; }, Patience));

    Push(Button::Measure);
    HWND measure = Opened(L"Measure");
    // The click sets the start, and merely pointing sets the end. From 0.25 to 0.75 of a view
    // 1,000 metres across is 500 metres; the pattern accepts 496 up to just under 504, as pixels
    // are coarser than a metre.
    Click(InView(0.25));
    MoveTo(InView(0.75));
    ASSERT_TRUE(Says(GetDlgItem(measure, IDC_MEASURE_RESULT), LR"(Length: (49[6-9]|50[0-3])(\.\d+)? Meters)"));
    Type({VK_ESCAPE});

    const auto log = folder.Path() / "opened.log";
    // `%%1` comes out of `Format` as `%1`, which the shell replaces with the path of the opened
    // file.
    const std::wstring command = Format(LR"("%s" "%s" "%%1")", BuiltFile("zuvoRecorder.exe").c_str(), log.c_str());
    // The extension names itself as its file type, so the open command lies under the same key and
    // deleting that one tree removes everything.
    RegSetValueW(HKEY_CLASSES_ROOT, L".zuvotest", REG_SZ, L".zuvotest", 0);
    RegSetValueW(HKEY_CLASSES_ROOT, LR"(.zuvotest\shell\open\command)", REG_SZ, command.c_str(), 0);
    // A failed `ASSERT` returns from the test, and the registration must go then too.
    const ScopeExit forget([] { RegDeleteTreeW(HKEY_CLASSES_ROOT, L".zuvotest"); });
    Push(Button::Hyperlink);
    Click(InView(0.5));
    ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(log); }, Patience));

    Push(Button::Swipe);
    MoveTo(InView(0.02));
    Mouse(MOUSEEVENTF_LEFTDOWN);
    MoveTo(InView(0.3));
    MoveTo(InView(0.5));
    // Checked while the button is still down: left of the pointer the lake is swept away and the
    // bed shows, right of it the lake remains. Letting go brings the lake back.
    EXPECT_TRUE(Shows(0.25, BedColor));
    EXPECT_TRUE(Shows(0.75, LakeColor));
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Shows(0.25, LakeColor));

    PostMessageW(window->Frame(), WM_CLOSE, 0, 0);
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
    HWND layers = ChildOfClass(window->Frame(), WC_TREEVIEWW);
    ASSERT_TRUE(PumpUntil([&] { return Send(layers, TVM_GETCOUNT) == 2; }, Patience));
    // The item after the root is the second layer, the bed. Only handles and numbers cross to the
    // other process here, since a pointer into this one would mean nothing there.
    const auto bed =
        reinterpret_cast<HTREEITEM>(Send(layers, TVM_GETNEXTITEM, TVGN_NEXT, Send(layers, TVM_GETNEXTITEM, TVGN_ROOT)));
    POINT origin{};
    ClientToScreen(layers, &origin);
    // Looks along the middle line of the row's name, for row 1 at y = 20 + 10 = 30. One pixel in
    // the highlight colour is enough, as letters cover some of the others.
    const auto highlighted = [&](int row) {
        long count = 0;
        for (long x = NameLeft; x < NameRight; ++x)
            count += PixelAt(GetDesktopWindow(), {origin.x + x, origin.y + row * RowHeight + RowHeight / 2}) ==
                     GetSysColor(COLOR_HIGHLIGHT);
        return count > 0;
    };

    Click({origin.x + BoxLeft, origin.y + RowHeight + RowHeight / 2});
    // The state image's index sits in bits 12 to 15, so 0x1000 gives 1, the empty box: the click
    // has cleared the tick.
    ASSERT_TRUE(
        PumpUntil([&] { return (Send(layers, TVM_GETITEMSTATE, bed, TVIS_STATEIMAGEMASK) >> 12) == 1; }, Patience));
    // Waiting for the first row comes first, so that the list has had time to repaint before the
    // second is checked once.
    EXPECT_TRUE(PumpUntil([&] { return highlighted(0); }, Patience));
    EXPECT_FALSE(highlighted(1));
}

// Without a bookmark the button still answers, with a menu that says so.
TEST_F(EndToEnd, BookmarksWithoutOneSayThatThereIsNone)
{
    Push(Button::Bookmarks);
    const DWORD process = GetProcessId(viewer->Process());
    // `#32768` is the class of popup menus. Other programs may have one open, so the search goes
    // on from menu to menu until a visible one belongs to the viewer's process.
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
