/*
 * These tests drive the map and globe hyperlink tools through a test host, with real windows,
 * mouse moves and clicks. What a tool does is read back from outside: pixels in the colour of the
 * marks, the number of overlays on the map, visible tip windows, the cursor, and the links that
 * the host was asked to launch. Tips come from a timer, so those tests pump messages until the
 * state changes or the wait runs out. Dialogs and message boxes block the click that opens them,
 * so their handlers are set up before it.
 */
#include "linked_layers.h"
#include "module/module.h"
#include "platform/symbols.h"
#include "resources/hyperlink_ids.h"
#include "resources/picture_ids.h"
#include "support/environment.h"
#include "zuvoControls/hyperlink.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using namespace std::chrono_literals;

// The colour of the marks as long as the host has set no symbol of its own.
constexpr COLORREF MarkColor = RGB(0, 0, 255);

// Does not ask whose tip it is, so a test with two hosts needs TipShowsOver.
bool TipShows()
{
    return IsWindowVisible(WindowOfClass(L"zuvoToolTip"));
}

// The tip of the tool in that host, which owns the tip's window.
bool TipShowsOver(const TestHost& host)
{
    return std::ranges::any_of(AllWindows(), [&](HWND window) {
        wchar_t name[32] = {};
        GetClassNameW(window, name, std::size(name));
        return std::wstring_view(name) == L"zuvoToolTip" && IsWindowVisible(window) &&
               GetAncestor(GetWindow(window, GW_OWNER), GA_ROOT) == host.FrameWindow();
    });
}

// The tool looks again once the delay after the move has run out: a tip comes, or the one shown goes. Where it
// should stay as it was, that can only be seen once the wait has run out.
bool TipShowsAfterRestingAt(TestHost& host, POINT pixel)
{
    // Read before the move, because the wait below ends on a change from this state.
    const bool shown = TipShows();
    host.Move(pixel);
    PumpUntil([&] { return TipShows() != shown; });
    return TipShows();
}

template <class Symbol> ComPtr<Symbol> SymbolOfColor(REFCLSID kind, COLORREF packed)
{
    const auto color = Create<IColor>(CLSID_Color);
    Check(color->put_Packed(packed));
    auto symbol = Create<Symbol>(kind);
    Check(symbol->putref_Color(color));
    return symbol;
}

// Tells whether a tool has left its marks on the map, even where none of them would be seen.
std::size_t OverlaysOf(IMap* map)
{
    return LayersIn(Get(map, &IMap::get_Overlays)).size();
}

void ChooseEntry(HWND chooser, int entry, UINT code)
{
    const HWND list = GetDlgItem(chooser, IDC_HYPERLINKS_LIST);
    // Selecting an entry from code sends the parent no notification, so the one that a user's
    // click would cause is sent by hand.
    ListBox_SetCurSel(list, entry);
    Send(chooser, WM_COMMAND, MAKEWPARAM(IDC_HYPERLINKS_LIST, code), list);
}

TEST(MapHyperlinkTool, MarksLinkedFeaturesWhileItIsActive)
{
    // The second point has no link at first, and so no mark until one is stored for it below.
    const auto points = LinkedLayer({{PointAt(50, 50), {L"a"}}, {PointAt(80, 50)}});
    TestHost host({points, LinkedLayer({{LineThrough({{0, 100}, {90, 100}}), {L"b"}}}),
                   LinkedLayer({{Box(200, 200, 300, 300), {L"c"}}})});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);
    // These places are on the point, along the line and on the left edge of the box. The inside of
    // the box, at (250, 250), must stay plain: by default an area is only outlined.
    for (const POINT marked : {host.At(50, 50), host.At(40, 100), host.At(200, 250)})
        EXPECT_EQ(host.Pixel(marked), MarkColor);
    for (const POINT plain : {host.At(80, 50), host.At(250, 250)})
        EXPECT_NE(host.Pixel(plain), MarkColor);

    // The mark has to appear without another click or a change of tool.
    As<IStoredLinks>(points)->AddLink(MakeLink(2, L"new", LinkType::Url));
    EXPECT_EQ(host.Pixel(host.At(80, 50)), MarkColor);

    host.ChooseTool(nullptr);
    EXPECT_EQ(host.CountPixels(MarkColor), 0);
}

TEST(MapHyperlinkTool, UsesTheHostsSymbolOrNoneAtAll)
{
    LinkTakingHost host({LinkedLayer({{PointAt(50, 50), {L"a"}}})});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);

    // Set while the tool is active, so the marks that are already there have to change with it.
    host.Set(L"HyperLink Marker Symbol",
             Variant(SymbolOfColor<IMarkerSymbol>(CLSID_MarkerSymbol, RGB(255, 0, 0)).Get()));
    EXPECT_EQ(host.Pixel(host.At(50, 50)), RGB(255, 0, 0));
    host.Set(L"Display Hyperlink Symbols", false);
    // Neither the host's colour nor the default one may be left. The click that follows still
    // launches the link, so finding links does not depend on showing marks.
    EXPECT_EQ(host.CountPixels(RGB(255, 0, 0)) + host.CountPixels(MarkColor), 0);
    host.Click(host.At(50, 50));
    EXPECT_EQ(host.Launched(), Texts{L"a"});
}

TEST(MapHyperlinkTool, DrawsMarkersOverLinesOverAreas)
{
    constexpr COLORREF Marker = RGB(255, 0, 0), Line = RGB(255, 0, 255), Area = RGB(255, 255, 0);
    // Their links are found points first and areas last.
    TestHost host({LinkedLayer({{PointAt(200, 200), {L"point"}}}),
                   LinkedLayer({{LineThrough({{100, 200}, {300, 200}}), {L"line"}}}),
                   LinkedLayer({{Box(100, 100, 300, 300), {L"area"}}})});
    // Each kind of mark gets its own colour, so that a pixel tells which one was drawn last there.
    // All three overlap at (200, 200), the line and the area at (150, 200), and (150, 150) has the
    // area alone.
    const auto marker = SymbolOfColor<IMarkerSymbol>(CLSID_MarkerSymbol, Marker);
    Check(marker->put_Size(10));
    const auto line = SymbolOfColor<ILineSymbol>(CLSID_LineSymbol, Line);
    Check(line->put_Width(4));
    const auto fill = SymbolOfColor<IFillSymbol>(CLSID_FillSymbol, Area);
    // Without a filled style the pixel at (150, 150), inside the box, would not show the area's
    // colour.
    Check(fill->put_Style(FillStyle::Filled));
    host.Set(L"HyperLink Marker Symbol", Variant(marker.Get()));
    host.Set(L"HyperLink Line Symbol", Variant(line.Get()));
    host.Set(L"HyperLink Fill Symbol", Variant(fill.Get()));
    host.UseTool(CLSID_ControlsMapHyperlinkTool);

    EXPECT_EQ(host.Pixel(host.At(200, 200)), Marker);
    EXPECT_EQ(host.Pixel(host.At(150, 200)), Line);
    EXPECT_EQ(host.Pixel(host.At(150, 150)), Area);
}

TEST(MapHyperlinkTool, LeavesNoMarksOrTimerBehind)
{
    TestHost host({LinkedLayer({{PointAt(50, 50), {L"a"}}})});
    auto command = Create<ICommand>(CLSID_ControlsMapHyperlinkTool);
    command->OnCreate(host.Hook());
    // Before OnClick has activated the tool, a press must fail rather than search.
    EXPECT_EQ(As<ITool>(command)->OnMouseDown(LeftButton, 0, 1, 1), E_FAIL);
    command->OnClick();
    // Activating the tool twice must not add a second overlay.
    command->OnClick();
    EXPECT_EQ(OverlaysOf(host.Map()), 1);

    const POINT link = host.At(50, 50);
    As<ITool>(command)->OnMouseMove(0, 0, link.x, link.y);
    // The move has begun a hover delay, and this call comes before it has run out. After the wait
    // there must be neither a tip nor an overlay.
    As<IHyperlinkTool>(command)->ReloadTipSettings();
    PumpFor(250ms);
    EXPECT_FALSE(TipShows());
    EXPECT_EQ(OverlaysOf(host.Map()), 0);

    command->OnClick();
    As<ITool>(command)->OnMouseMove(0, 0, link.x, link.y);
    // The tool is let go while its delay may still be running. Pumping messages afterwards would
    // let a timer that outlived it fire.
    command.Reset();
    PumpFor(250ms);
    EXPECT_EQ(OverlaysOf(host.Map()), 0);
    EXPECT_EQ(host.CountPixels(MarkColor), 0);
}

TEST(MapHyperlinkTool, IsEnabledByLinksAndPermission)
{
    const auto layer = MakeLayer({L"Plain", {{PointAt(1, 1)}}});
    TestHost host({MakeGroup(L"Group", {layer})});
    const auto command = host.AddCommand(CLSID_ControlsMapHyperlinkTool);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    // The layer sits inside a group, so the links have to be looked for below the top level.
    // Before this one is stored, the command is disabled.
    As<IStoredLinks>(layer)->AddLink(MakeLink(1, L"a", LinkType::Url));
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));

    host.ChooseTool(command);
    As<IStoredLinks>(layer)->RemoveLink(0);
    // The tool stays enabled while it is the chosen one, although the last link is gone.
    // Withdrawing the permission disables it even then.
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::Hyperlink, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
}

TEST(MapHyperlinkTool, ShowsATipOnceTheMouseRests)
{
    LinkTakingHost host({LinkedLayer({{PointAt(50, 250), {L"a"}}})});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);
    host.Move(host.At(50, 250));
    // The tip must not come with the move itself, only after the delay.
    EXPECT_FALSE(TipShows());
    EXPECT_TRUE(PumpUntil(TipShows));
    EXPECT_EQ(host.Cursor(), ResourceCursor(IDCUR_HYPERLINK_HAND));

    // Only the chooser would hide it.
    host.Click(host.At(50, 250));
    EXPECT_EQ(host.Launched(), Texts{L"a"});
    EXPECT_TRUE(TipShows());

    // Moving off the link takes the tip away and brings the idle cursor back.
    EXPECT_FALSE(TipShowsAfterRestingAt(host, host.At(90, 250)));
    EXPECT_EQ(host.Cursor(), ResourceCursor(IDCUR_HYPERLINK_IDLE));
}

TEST(MapHyperlinkTool, TheLastToolThatTheMouseMovedOnOwnsTheOnlyHoverDelay)
{
    TestHost first({LinkedLayer({{PointAt(50, 250), {L"a"}}})});
    TestHost second({LinkedLayer({{PointAt(50, 250), {L"b"}}})});
    for (const TestHost* host : {&first, &second})
        host->Set(L"HyperLinkTipDelay", 500); // longer than a busy machine takes from one move to the next
    const auto firstTool = first.UseTool(CLSID_ControlsMapHyperlinkTool);
    second.UseTool(CLSID_ControlsMapHyperlinkTool);
    const auto restOnBoth = [&] {
        // The order matters: the second host gets the later move and so has to be the one whose
        // tip comes up.
        first.Move(first.At(50, 250));
        second.Move(second.At(50, 250));
    };

    restOnBoth();
    // The first tool's delay began before the second's, so it would have run out first.
    EXPECT_TRUE(PumpUntil([&] { return TipShowsOver(second); }));
    // By now the first delay would have run out as well, so a missing tip means that it was
    // dropped, not that it is late.
    EXPECT_FALSE(TipShowsOver(first));

    // A tool that lost the delay cannot stop it for the one that has it.
    second.Move(second.At(90, 250));
    // The tip has to be gone before the next round, or the last wait would be met by the old one.
    EXPECT_TRUE(PumpUntil([&] { return !TipShowsOver(second); }));
    restOnBoth();
    As<IHyperlinkTool>(firstTool)->ReloadTipSettings();
    EXPECT_TRUE(PumpUntil([&] { return TipShowsOver(second); }));
}

TEST(MapHyperlinkTool, AClickUsesTheCacheWhichFollowsTheView)
{
    const auto layer = LinkedLayer({{PointAt(50, 50), {L"near"}}, {PointAt(1050, 50), {L"far"}}});
    LinkTakingHost host({layer});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);

    const auto feature = FeatureOf(layer, 1);
    // The value changes on the feature while the tool is already active. The click below still has
    // to launch "near", which shows that the links were taken earlier and are not read again for
    // each click.
    feature->put_Value(Get(Get(feature, &IRow::get_Fields), &IFields::IndexOf, L"Name"), Variant(L"changed"));
    // Of these three clicks one counts: 3 units beside the point is near enough, 10 units is too
    // far, and the right button launches nothing.
    host.Click(host.At(53, 50));
    host.Click(host.At(60, 50));
    host.Click(host.At(50, 50), NoShiftKey, RightButton);
    EXPECT_EQ(host.Launched(), Texts{L"near"});

    // The far point was outside the first view, so it can be found only if the links are collected
    // again for the new one.
    host.SetExtent({1000, 0, 1400, 400});
    host.Click(host.At(1050, 50));
    EXPECT_EQ(host.Launched(), Texts{L"far"});

    // The layer is no longer shown at the scale of this view, and its link must go with it.
    // Launched answers what came since it was last asked, hence the empty list.
    layer->put_MinimumScale(10);
    host.Click(host.At(1050, 50));
    EXPECT_EQ(host.Launched(), Texts{});
}

TEST(MapHyperlinkTool, SeveralLinksOpenTheChooser)
{
    // At 5002 characters, ending in "%s", the text checks that a link is neither cut short nor
    // taken as a format string on its way to the list and the launch.
    const std::wstring longLink = std::wstring(5000, L'x') + L"%s";
    LinkTakingHost host({LinkedLayer({{Box(0, 0, 100, 40), {L"field"}}}, {{1, longLink}})});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);
    host.HoldFlashes();
    EXPECT_TRUE(TipShowsAfterRestingAt(host, host.At(50, 20)));
    const OnDialog chooser(L"Hyperlinks", [&](HWND dialog) {
        EXPECT_FALSE(TipShows());
        const HWND list = GetDlgItem(dialog, IDC_HYPERLINKS_LIST);
        // The stored link comes before the link from the field, as in the search.
        EXPECT_EQ(ListBoxEntries(list), (Texts{longLink, L"field"}));
        // Unless the list can scroll as far as its longest entry is wide, the end of the link
        // could not be read.
        EXPECT_GE(ListBox_GetHorizontalExtent(list), TextSize(list, longLink).cx);
        // The button stays disabled until an entry is selected, which the next step does.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_HYPERLINKS_JUMP)));
        ChooseEntry(dialog, 1, LBN_SELCHANGE);
        ClickButton(dialog, IDC_HYPERLINKS_JUMP);
        // A double click launches by itself, without the button. Entry 1 went first and entry 0
        // second, so the launched links are in the opposite order to the list.
        ChooseEntry(dialog, 0, LBN_DBLCLK);
        ClickButton(dialog, IDCANCEL);
    });
    host.Click(host.At(50, 20));
    EXPECT_EQ(host.Launched(), (Texts{L"field", longLink}));
    EXPECT_TRUE(host.IsFlashing(host.At(50, 20)));
}

TEST(MapHyperlinkTool, OnALayoutItFollowsTheFocusMap)
{
    // The box in each map fills the same area. Only the second map's link is a script, so the
    // message box tells which map was used.
    TestHost host({LinkedLayer({{Box(0, 0, 400, 400), {L"first"}}})},
                  {.kind = zuvoHook::PageLayoutControl,
                   .secondMapLayers = {LinkedLayer({{Box(0, 0, 400, 400)}}, {{1, L"macro", LinkType::Script}})}});
    host.UseTool(CLSID_ControlsMapHyperlinkTool);
    EXPECT_TRUE(TipShowsAfterRestingAt(host, host.At(200, 200)));
    // The second map is not yet the focus map, so resting over it gives no tip although it has a
    // link there.
    EXPECT_FALSE(TipShowsAfterRestingAt(host, host.At(200, 200, host.Map(1))));

    const MessageBoxAnswer box(L"Hyperlink not supported");
    // The click moves the focus to the second map and is then answered from it. The marks move
    // too: the first map loses its overlay and the second gets one.
    host.Click(host.At(200, 200, host.Map(1)));
    EXPECT_FALSE(box.Text().empty());
    EXPECT_EQ(OverlaysOf(host.Map(0)), 0);
    EXPECT_EQ(OverlaysOf(host.Map(1)), 1);
}

TEST(GlobeHyperlinkTool, LaunchesOneLinkAndOffersSeveral)
{
    // The western area has only a field link. The eastern one has two stored links besides its
    // field link, so a click there has to offer a choice.
    const auto layer = LinkedLayer({{Box(-30, -10, -10, 10), {L"west.txt  "}}, {Box(10, -10, 30, 10), {L"www.east"}}},
                                   {{2, L"one"}, {2, L"two"}}, Epsg::Wgs84);
    LinkTakingHost host({MakeGroup(L"Group", {layer})}, OnGlobe(zuvoHook::DocumentViewer));
    host.Control()->put_HyperlinkBase(L"C:\\docs");
    const auto command = As<ICommand>(host.UseTool(CLSID_ControlsGlobeHyperlinkTool));

    // Only the first of these clicks launches. The right button and the corner of the window add
    // nothing, and the link loses its trailing blanks before the base folder is put in front.
    host.Click(host.AtPlace(-20, 0));
    host.Click(host.AtPlace(-20, 0), NoShiftKey, RightButton);
    host.Click({1, 1});
    EXPECT_EQ(host.Launched(), Texts{L"C:\\docs\\west.txt"});

    const OnDialog chooser(L"Hyperlinks", [&](HWND dialog) {
        // Stored links keep their order and precede the field link, which as a web address gets no
        // base folder.
        EXPECT_EQ(ListBoxEntries(GetDlgItem(dialog, IDC_HYPERLINKS_LIST)), (Texts{L"one", L"two", L"www.east"}));
        ClickButton(dialog, IDCANCEL);
    });
    host.Click(host.AtPlace(20, 0));
    EXPECT_TRUE(chooser.Seen());

    host.Permit(Permission::Hyperlink, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::Hyperlink, true);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
}

TEST(GlobeHyperlinkTool, NeedsALayerWithLinksAndOffersASolidsLinkOnce)
{
    LinkTakingHost host({MakeLayer({.name = L"Plain", .features = {{Box(-30, -10, 30, 10)}}, .system = Epsg::Wgs84})},
                        OnGlobe(zuvoHook::DocumentViewer));
    const auto command = As<ICommand>(host.UseTool(CLSID_ControlsGlobeHyperlinkTool));
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));

    // Seen from the side, the line of sight passes through the roof of the mast and one of its walls.
    const TemporaryFolder folder;
    Check(NqOpenFile(host.Control(),
                     folder
                         .Write("mast.json", R"({"maps": [{"name": "M", "system": 4326, "layers": [
        {"name": "Mast", "extrude": "H", "links": [{"feature": 1, "link": "https://mast.example/", "type": "url"}],
         "features": {"type": "Feature", "properties": {"H": 500000},
         "geometry": {"type": "Polygon", "coordinates": [[[85, 0], [86, 0], [86, 1], [85, 1], [85, 0]]]}}}]}]})")
                         .c_str(),
                     nullptr));
    // The command was disabled for the plain layer. It has to notice the links of the document
    // just opened without being chosen again.
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    Check(host.Camera()->LookAt(80, 0.5, 2e7));
    // Set up although no chooser should come: if one does, it is closed and the test fails instead
    // of waiting for a user.
    const OnDialog chooser(L"Hyperlinks", [](HWND dialog) { ClickButton(dialog, IDCANCEL); });
    host.Click(host.AtPlace(85.5, 0.5, 500000));
    // One line of sight meets the same solid twice. Counted as two links, it would have opened the
    // chooser instead of launching.
    EXPECT_FALSE(chooser.Seen());
    EXPECT_EQ(host.Launched(), Texts{L"https://mast.example/"});
}

} // namespace
} // namespace zuvo::test
