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

class EndToEnd : public testing::Test
{
protected:
    EndToEnd()
    {
        SetTimeLimit(5min);
        folder.Write("lake.geojson", Lake);
        folder.Write("depths.zuvotest", "");
        viewer.emplace(L"\"" + folder.Write("lake.json", Document).wstring() + L"\"");
        window.emplace(*viewer, L"lake.json - zuvoViewer");
    }

    POINT InView(double share) const { return window->InView(share); }

    bool Shows(double share, COLORREF color) const
    {
        const POINT at = InView(share);
        return PumpUntil([&] { return PixelAt(GetDesktopWindow(), at) == color; }, Patience);
    }

    void Push(Button button) const { window->Push(button); }
    HWND Opened(const wchar_t* title) const { return window->Opened(title); }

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

    PostMessageW(window->Frame(), WM_CLOSE, 0, 0);
    EXPECT_EQ(viewer->ExitCode(), EXIT_SUCCESS);
}

} // namespace
} // namespace zuvo::test
