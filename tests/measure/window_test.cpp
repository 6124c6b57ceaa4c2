/*
 * Tests the measure window by itself, with no measure tool behind it. Buttons and menus are worked
 * as a user would, and the effects are read from the result text, the button states, the menu
 * lines and the calls the window makes to its callback. The chosen units are also kept in a store
 * that outlives a window, so a later window starts with what an earlier one left there. SetHook is
 * what makes the window look at the map again, and tests call it after changing the map's system.
 */
#include "measure/measure_dlg.h"
#include "measure/stored_units.h"
#include "measure_window.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Lines = std::vector<std::wstring>;
using enum MeasureButton;

// Writes down each call in order, so that a single comparison shows a missing, doubled or
// misplaced report.
struct Reports final : MeasureDialogCallBack
{
    HRESULT UnitChanged() override { return Note(L"unit"); }
    HRESULT ToolChanged() override { return Note(L"tool"); }
    HRESULT Add(bool on) override { return Note(on ? L"total on" : L"total off"); }
    HRESULT Clear() override { return Note(L"clear"); }
    HRESULT Note(const wchar_t* report)
    {
        heard.push_back(report);
        return S_OK;
    }

    Lines heard;
};

// Puts the index into the red part of the colour, so a colour found on the screen tells which
// entry was asked for: RGB(16, 200, 0) comes from entry 16.
struct Skin final : ComObject<ISkin>
{
    STDMETHODIMP get_Color(SkinColor index, COLORREF* color) noexcept override
    {
        return AnswerWith(color, RGB(static_cast<int>(index), 200, 0));
    }
};

// The window must exist before it gets its units and hook. A failed assertion leaves just this
// function, and the calling test goes on.
void Open(CMeasureDlg& window, const TestHost& host)
{
    ASSERT_TRUE(window.Create(host.ViewWindow()));
    window.InitUnits(Get(host.Map(), &IMap::get_MapUnits));
    window.SetHook(host.Helper());
}

// Asks as a tooltip control does, by notifying the toolbar's parent. The answer is read from the
// buffer inside the request, which starts out empty.
std::wstring TooltipText(MeasureButton button)
{
    NMTTDISPINFOW request{};
    request.hdr = {nullptr, static_cast<UINT_PTR>(button), TTN_GETDISPINFOW};
    Send(GetParent(MeasureToolbar()), WM_NOTIFY, 0, &request);
    return request.szText;
}

// Compares whole lines, so the indent and a suffix such as "(disabled)" count.
bool Has(const Lines& lines, const wchar_t* line)
{
    return std::ranges::find(lines, line) != lines.end();
}

TEST(MeasureWindow, In3DModeStartsOnTheGroundAndReportsEveryChoice)
{
    Reports reports;
    CMeasureDlg window;
    window.Toolbar().Set3DMode(true);
    window.Toolbar().SetCallback(&reports);
    ASSERT_TRUE(window.Create(nullptr));
    window.InitUnits(zuvoUnits::Meters);
    window.SetHook({});

    EXPECT_EQ(Send(MeasureToolbar(), TB_BUTTONCOUNT), 11);
    EXPECT_TRUE(StateOf(Ground) & TBSTATE_PRESSED);
    EXPECT_EQ(TooltipText(Line), L"Measure Direct 3D Line");
    RECT last{};
    // The rectangle of the Type button must fit inside the parent, otherwise the end of the
    // toolbar would be cut off.
    Send(MeasureToolbar(), TB_GETRECT, Type, &last);
    EXPECT_LE(last.right, ClientRect(GetParent(MeasureToolbar())).right);

    // Pushing the active mode again keeps it active instead of releasing it, and is reported a
    // second time.
    Push(MeasureButton::Height);
    Push(MeasureButton::Height);
    EXPECT_TRUE(window.Toolbar().IsHeightMode());
    EXPECT_FALSE(StateOf(Ground) & TBSTATE_PRESSED);
    Push(ShowTotal);
    Push(ShowTotal);
    // Text set from outside has no numbers the window could convert, so a change of unit leaves it
    // as it is. The second Choose just opens the menu and causes no report.
    window.SetResultText(Bstr(L"From the globe"));
    Choose(Units, {L"Distance", L"Miles"});
    Choose(Units);
    EXPECT_EQ(ResultText(), L"From the globe");
    Push(Clear);
    EXPECT_TRUE(ResultText().starts_with(L"To measure a distance"));
    EXPECT_EQ(reports.heard, (Lines{L"tool", L"tool", L"total on", L"total off", L"unit", L"clear"}));
}

TEST(MeasureWindow, RemembersEachUnitOnItsOwnAndRewritesTheText)
{
    const TestHost host;
    // An angular format left by an earlier map can't be used on a projected one. Opening the
    // window replaces it with metres, in the store as well.
    StoredDistanceUnit.Write(LocationFormat::DegreesMinutesSeconds);
    CMeasureDlg window;
    Open(window, host);
    EXPECT_EQ(StoredDistanceUnit.Read(), DistanceUnitOf(zuvoUnits::Meters)) << "a projected map has no angles";

    // A nautical mile is 1852 metres, so the rewritten text must show exactly 1. The menu lines
    // were collected before the choice took effect, and still have metres checked for both
    // distance and area.
    window.ShowResults({.linearUnit = zuvoUnits::Meters, .title = L"T\r\n", .length = 1852});
    const Lines menu = Choose(Units, {L"Distance", L"Nautical Miles"});
    EXPECT_EQ(std::ranges::count(menu, L"  Meters (checked)"), 2);
    EXPECT_EQ(ResultText(), L"T|Length: 1.000000 Nautical Miles");
    // Storing the distance unit must not write the area unit along with it, as the user has not
    // chosen one yet.
    EXPECT_EQ(StoredAreaUnit.Read(), StoredUnit::Absent);

    Push(Clear);
    Choose(Units, {L"Area", L"Acres"});
    EXPECT_TRUE(ResultText().starts_with(L"To measure a distance")) << "what was cleared stays away";

    CMeasureDlg next;
    // Both stored units win over the feet that this window is given as the map's unit.
    next.InitUnits(zuvoUnits::Feet);
    EXPECT_EQ(next.GetDistanceUnit(), DistanceUnitOf(zuvoUnits::NauticalMiles));
    EXPECT_EQ(next.GetAreaUnit(), zuvoAreaUnits::Acres);
}

TEST(MeasureWindow, OffersWhatSuitsTheMap)
{
    const TestHost host;
    CMeasureDlg window;
    Open(window, host);
    // Area mode overrides the loxodrome chosen before: only the planar type is left, and it is
    // checked.
    Choose(Type, {L"Loxodrome"});
    Push(Area);
    window.SetHook(host.Helper());
    EXPECT_EQ(StateOf(Area), TBSTATE_ENABLED | TBSTATE_PRESSED);
    EXPECT_EQ(Choose(Type), (Lines{L"Planar (checked)", L"Geodesic (disabled)", L"Loxodrome (disabled)",
                                   L"Great Elliptic (disabled)"}));

    // In degrees there is no area measurement. The window leaves area mode for line mode, greys
    // the button, and changes the type from planar to geodesic.
    host.Map()->putref_SpatialReference(MakeSystem(Epsg::Wgs84));
    window.SetHook(host.Helper());
    EXPECT_TRUE(window.IsLineMode());
    EXPECT_EQ(StateOf(Area), TBSTATE_INDETERMINATE);
    EXPECT_EQ(Choose(Type), (Lines{L"Planar (disabled)", L"Geodesic (checked)", L"Loxodrome", L"Great Elliptic"}));
    const Lines units = Choose(Units);
    EXPECT_TRUE(Has(units, L"  Hectares (disabled)") && Has(units, L"  Inches"));
    // Leaving line mode would normally lead to area mode. As that is unavailable on this map, the
    // feature mode is taken.
    window.Toolbar().SetLineMode(false);
    EXPECT_TRUE(window.IsFeatureMode());

    // From an unknown map unit nothing can be converted, so the choice of inches is disabled.
    host.Map()->put_MapUnits(zuvoUnits::Unknown);
    EXPECT_TRUE(Has(Choose(Units), L"  Inches (disabled)"));
}

TEST(MeasureWindow, TakesTheColorsOfASkin)
{
    CMeasureDlg window;
    ASSERT_TRUE(window.Create(nullptr));
    window.SetColorSource(Make<Skin>());
    const Surface surface(1, 1);
    const HDC dc = surface;
    // The window answers these messages with a brush and also sets the background colour of the
    // device context. Both must agree, or text would stand on patches of another colour.
    for (const auto& [message, color] :
         {std::pair{WM_CTLCOLORSTATIC, RGB(16, 200, 0)}, std::pair{WM_CTLCOLOREDIT, RGB(18, 200, 0)}})
    {
        LOGBRUSH brush{};
        GetObjectW(reinterpret_cast<HBRUSH>(Send(window.Handle(), message, dc)), sizeof brush, &brush);
        EXPECT_EQ(brush.lbColor, color);
        EXPECT_EQ(GetBkColor(dc), color);
    }
    // The loop left the edit colour in the context, so finding the colour of entry 16 in the pixel
    // proves that the toolbar's parent painted it.
    Send(GetParent(MeasureToolbar()), WM_ERASEBKGND, dc);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(16, 200, 0));
}

} // namespace
} // namespace zuvo::test
