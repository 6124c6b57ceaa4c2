#include "fakes.h"
#include "identify/identify_helpers.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

struct IdentifyPane : testing::Test
{
    void SetUp() override { Restart(); }
    void Restart(const HostOptions& options = {})
    {
        host.reset();
        host.emplace(std::vector<ComPtr<ILayer>>{parcels}, options);
        window = IdentifyWindow(host->UseTool(CLSID_ControlsMapIdentifyTool));
    }
    void ClickNorth() { host->Click(host->At(300, 300)); }
    void ClickSouth() { host->Click(host->At(300, 100)); }
    void PressWithControl(UINT key)
    {
        const HeldKey control(VK_CONTROL);
        Send(window.List(), WM_KEYDOWN, key);
    }
    void OpenFieldMenu() { Send(window.List(), WM_CONTEXTMENU, window.List(), MAKELPARAM(-1, -1)); }
    Lines Labels() const { return ListColumn(window.List(), 0); }

    ComPtr<IFeatureLayerInfo> parcels =
        MakeLayer({L"Parcels",
                   {{Box(250, 250, 390, 390), {L"North", 9}}, {Box(250, 50, 390, 200), {L"South", 10}}},
                   {{L"Name"}, {L"area", FieldType::Integer}}});
    std::optional<TestHost> host;
    IdentifyWindow window{nullptr};
};

TEST_F(IdentifyPane, HiddenFieldsAndTheSelectionHoldForTheNextFeature)
{
    ClickNorth();
    window.SelectFields({1});
    PressKey(VK_DELETE);
    ClickSouth();
    EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=2", L"Name=South", L"area=10"}));
    PressWithControl('C');
    EXPECT_EQ(ClipboardText(), L"Name\tSouth\r\n");

    const MenuAnswer menu({L"Unhide Fields"});
    OpenFieldMenu();
    EXPECT_EQ(menu.Lines(), (Lines{L"Copy", L"Copy Selected Field(s)", L"-", L"Hide Field(s)", L"Unhide Fields", L"-",
                                   L"Sort Fields", L"-", L"Select All Fields", L"Inverse Selection", L"-",
                                   L"View Hyperlink (disabled)", L"View Raster (disabled)"}));
    EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=2", L"Shape=Polygon", L"Name=South", L"area=10"}));
}

TEST_F(IdentifyPane, SortsByAColumnUntilSortingIsSwitchedOff)
{
    const auto clickHeader = [&](int column) {
        NMLISTVIEW click{};
        click.hdr = {window.List(), IDC_INFO_FIELDS, static_cast<UINT>(LVN_COLUMNCLICK)};
        click.iSubItem = column;
        Send(window.Pane(), WM_NOTIFY, IDC_INFO_FIELDS, &click);
    };
    ClickNorth();
    clickHeader(1);
    EXPECT_EQ(Labels(), (Lines{L"OBJECTID", L"area", L"Name", L"Shape"}));
    clickHeader(1);
    ClickSouth();
    EXPECT_EQ(Labels(), (Lines{L"Name", L"Shape", L"OBJECTID", L"area"}));

    Restart();
    ClickNorth();
    EXPECT_EQ(Labels(), (Lines{L"area", L"Name", L"OBJECTID", L"Shape"}));
    const MenuAnswer menu({L"Sort Fields"});
    OpenFieldMenu();
    EXPECT_TRUE(menu.Item(L"Sort Fields").checked);
    EXPECT_EQ(Labels(), (Lines{L"OBJECTID", L"Shape", L"Name", L"area"}));
}

TEST_F(IdentifyPane, CopiesSeveralFieldsUnderAHeaderAndACellAlone)
{
    ClickNorth();
    window.SelectFields({0, 1});
    PressWithControl('I');
    PressWithControl('C');
    EXPECT_EQ(ClipboardText(), L"Parcels::1\r\nName\tNorth\r\narea\t9");

    const MenuAnswer menu({L"Copy"});
    OpenFieldMenu();
    EXPECT_EQ(ClipboardText(), L"North");

    host->Set(L"IdentifyCopyAdditionalInfo", false);
    SetFocus(window.Tree());
    Send(window.Handle(), WM_COPY);
    EXPECT_EQ(ClipboardText(), L"OBJECTID\t1\r\nShape\tPolygon\r\nName\tNorth\r\narea\t9");
}

TEST_F(IdentifyPane, ShowsAFeatureOfAnotherSystemInTheChosenUnits)
{
    parcels = MakeLayer({.name = L"Airports", .features = {{PointAt(-0.46, 51.47), {L"West"}}}, .system = Epsg::Wgs84});
    Restart({.extent = {676000, 5705000, 677000, 5706000}, .system = Epsg::UtmNorth + 30});
    window.Tool()->putref_Results(ArrayOf({ResultFor(parcels, 1)}));
    window.Tool()->RefreshResultsWindow();

    EXPECT_EQ(window.LocationsIn({L"Kilometers", L"Decimal Degrees", L"Degrees Minutes Seconds", L"MGRS"}),
              (Lines{L"676.411  5,705.153 Kilometers", L"-0.460000  51.470000 Decimal Degrees",
                     L"0°27'36.000\"W  51°28'12.000\"N ", L"30UXC7641105152  MGRS "}));
    EXPECT_EQ(std::ranges::count(window.UnitsMenu(), L"Meters (default)"), 1);
}

TEST_F(IdentifyPane, ASelectedResultIsLocatedByThePointThatStandsForItsShape)
{
    parcels = MakeLayer({L"Shapes",
                         {{LineThrough({{0, 0}, {300, 0}, {300, 100}}), {L"Bend"}},
                          {MakeShape(CLSID_Multipoint, std::vector<Vertex>{{0, 0}, {10, 0}, {100, 40}}), {L"Scatter"}},
                          {Box(100, 100, 300, 200), {L"Lot"}}}});
    Restart();
    const auto nowhere = Make<LocatedResult>(L"Nowhere", parcels, Create<IPoint>(CLSID_Point));
    window.Tool()->putref_Results(
        ArrayOf({ResultFor(parcels, 1), ResultFor(parcels, 2), ResultFor(parcels, 3), nowhere->Unknown()}));
    window.Tool()->RefreshResultsWindow();

    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Bend", L"200.000  0.000 Meters"}, // halfway along the line, not the middle of its extent
        {L"Scatter", L"50.000  20.000 Meters"},
        {L"Lot", L"200.000  150.000 Meters"},
        {L"Nowhere", L"Undefined"},
    };
    for (const auto& [node, expected] : cases)
    {
        window.SelectNode(node);
        EXPECT_EQ(window.Location(), expected);
    }
}

TEST_F(IdentifyPane, APointBeyondThePoleKeepsTheLayoutOfTheChosenUnit)
{
    parcels = MakeLayer({.name = L"Stars", .features = {{PointAt(10, 100), {L"Polaris"}}}, .system = Epsg::Wgs84});
    Restart({.extent = {-180, -180, 180, 180}, .system = Epsg::Wgs84});
    window.Tool()->putref_Results(ArrayOf({ResultFor(parcels, 1)}));
    window.Tool()->RefreshResultsWindow();
    EXPECT_EQ(window.Location(), L"10.000  100.000 ");
    EXPECT_EQ(window.LocationsIn({L"MGRS"}), Lines{L"10.000  100.000  Decimal Degrees "});
}

TEST_F(IdentifyPane, AdoptsAResultsWindowAndForgetsOneThatItsOwnerDestroyed)
{
    const auto form = Make<FakeResult>(L"Form", parcels);
    const auto show = [&] {
        form->window = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
        window.SelectNode(L"Form");
    };
    window.Tool()->putref_Results(ArrayOf({ResultFor(parcels, 1), form}));
    window.Tool()->RefreshResultsWindow();

    show();
    EXPECT_EQ(GetParent(form->window), window.Pane());
    EXPECT_FALSE(IsWindowVisible(window.List()));
    window.SelectNode(L"North");
    EXPECT_FALSE(IsWindow(form->window));

    show();
    DestroyWindow(form->window);
    window.SelectNode(L"North");
    Send(window.Handle(), WM_COPY);
    EXPECT_TRUE(IsWindowVisible(window.List()));
    EXPECT_TRUE(ClipboardText().ends_with(L"area\t9"));
}

TEST_F(IdentifyPane, TheWindowComesBackAsItWasLeft)
{
    const RECT bounds{500, 60, 900, 460};
    PlaceWindow(window.Handle(), bounds);
    Send(window.Splitter(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    const RECT bar = RectInParent(window.Splitter());
    ASSERT_GT(Height(bar), Width(bar));

    Restart();
    Restart();
    const RECT restored = ScreenRect(window.Handle());
    EXPECT_TRUE(EqualRect(&restored, &bounds));
    EXPECT_NEAR(RectInParent(window.Splitter()).left, bar.left, 4);
    EXPECT_EQ(RectInParent(window.Pane()).left, RectInParent(window.Splitter()).right);
}

TEST_F(IdentifyPane, JunkInTheRegistryGivesTheDefaults)
{
    const RECT frame = ScreenRect(window.Handle());
    const RECT bar = RectInParent(window.Splitter());
    for (const wchar_t* junk :
         {L"", L"junk", L"100,100", L"0.00", L"nan", L"-5000,-5000,-4000,-4000", L"300,300,200,200"})
    {
        host.reset();
        for (const wchar_t* name : {L"TopPercent", L"IdentifyDialogWindowPos", L"IsVertical", L"SortFieldsState"})
            WriteRegString(IdentifySettingsKey, name, junk, HKEY_CURRENT_USER);
        Restart();
        const RECT frameNow = ScreenRect(window.Handle());
        const RECT barNow = RectInParent(window.Splitter());
        EXPECT_TRUE(EqualRect(&frameNow, &frame) && EqualRect(&barNow, &bar)) << std::wstring(junk);
    }
}

} // namespace
} // namespace zuvo::test
