/*
 * Runs the identify window's results tree through its context menu and keys, against test hosts
 * holding small layers. A test identifies something with the tool, or hands the tool a ready list
 * of results, then selects a node and answers the menu or presses a key. What follows is read back
 * from the tree, the map view, the layer or the records of the host and shell. The fixture shares
 * one layer, one host and one window between these steps, so the window is usable once a tool has
 * been put to use in the current host.
 */
#include "fakes.h"
#include "identify/identify_helpers.h"
#include "module/module.h"
#include "platform/hotlinks.h"
#include "platform/places.h"
#include "resources/hyperlink_ids.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/shell_recorder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

struct TreeMenu : testing::Test
{
    void Open(zuvoHook kind = zuvoHook::Application)
    {
        // emplace destroys an earlier host before it builds the next, so a test may call Open
        // twice. The layer is handed over again and keeps the links stored on it, while window
        // must be fetched anew from the new tool.
        host.emplace(std::vector<ComPtr<ILayer>>{wells}, HostOptions{.kind = kind});
        window = IdentifyWindow(host->UseTool(CLSID_ControlsMapIdentifyTool));
        // The box between 260 and 380 takes in the points at 300, 320 and 340, so the tree starts
        // with three features under Wells.
        host->Drag(host->At(380, 380), host->At(260, 260));
    }
    Lines Choose(const wchar_t* node, std::initializer_list<std::wstring> path = {}) const
    {
        window.SelectNode(node);
        // The answer must exist before the message goes out, because the menu is shown and
        // answered while Send is still running. With an empty path nothing is picked and the lines
        // are just collected.
        const MenuAnswer menu(path);
        // Windows marks a menu asked for from the keyboard with -1 for both coordinates, so this
        // menu belongs to the selected node wherever the mouse happens to be.
        Send(window.Tree(), WM_CONTEXTMENU, window.Tree(), MAKELPARAM(-1, -1));
        return menu.Lines();
    }
    void Press(UINT key) const { Send(window.Tree(), WM_KEYDOWN, key); }
    void AddLink(long feature, const wchar_t* text, LinkType type) const
    {
        Check(As<IStoredLinks>(wells)->AddLink(MakeLink(feature, text, type)));
    }

    ComPtr<IFeatureLayerInfo> wells = MakeLayer(
        {L"Wells", {{PointAt(300, 300), {L"10"}}, {PointAt(320, 320), {L"9"}}, {PointAt(340, 340), {L"100"}}}});
    std::optional<TestHost> host;
    IdentifyWindow window{nullptr};
};

TEST_F(TreeMenu, OffersWhatTheHostAndTheNodeAllow)
{
    AddLink(1, L"R&D.pdf", LinkType::Document);
    AddLink(2, L"other.pdf", LinkType::Document);
    // Neither this link without text nor the one on feature 2 may show up below: node 10 is
    // feature 1, and its submenu holds R&D.pdf alone.
    AddLink(1, L"", LinkType::Document);
    Open();
    EXPECT_EQ(Choose(L"10"), (Lines{L"Flash",
                                    L"Zoom To",
                                    L"Pan To",
                                    L"-",
                                    L"Select",
                                    L"Unselect (disabled)",
                                    L"-",
                                    L"Hyperlinks",
                                    L"  R&D.pdf",
                                    L"Add Hyperlink...",
                                    L"Manage Hyperlinks...",
                                    L"-",
                                    L"Create Bookmark",
                                    L"-",
                                    L"Remove from Tree",
                                    L"-",
                                    L"Sort Ascending",
                                    L"Show Relates With Field Properties (checked)",
                                    L"-",
                                    L"Copy Record",
                                    L"-",
                                    L"Open Attribute Table ...",
                                    L"Layer Properties ..."}));

    Open(zuvoHook::DocumentViewer);
    // Withdrawn after the window is open, so the menu has to ask for the permission when it is
    // built. The Hyperlinks line stays but is disabled, and the lines to add and manage links are
    // gone.
    host->Permit(Permission::Hyperlink, false);
    EXPECT_EQ(Choose(L"10"),
              (Lines{L"Flash", L"Zoom To", L"Pan To", L"-", L"Hyperlinks (disabled)", L"-", L"Remove from Tree", L"-",
                     L"Sort Ascending", L"Show Relates With Field Properties (checked)", L"-", L"Copy Record"}));
}

TEST_F(TreeMenu, FlashesTheNodeUnderTheMouse)
{
    Open();
    // Holds a flash on the screen so that its pixels can be checked after the call that started it
    // has returned.
    host->HoldFlashes();
    window.SelectNode(L"100");
    EXPECT_TRUE(host->IsFlashing(host->At(340, 340)));

    RECT row{};
    ASSERT_TRUE(TreeView_GetItemRect(window.Tree(), window.Node(L"9"), &row, TRUE));
    // The item rectangle is in client coordinates and WM_CONTEXTMENU carries screen coordinates,
    // hence the conversion. Node 100 is still selected here, so a flash at 320 proves that the row
    // under the mouse decides.
    POINT onRow{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(window.Tree(), &onRow);
    const MenuAnswer menu({L"Flash"});
    Send(window.Tree(), WM_CONTEXTMENU, window.Tree(), MAKELPARAM(onRow.x, onRow.y));
    EXPECT_TRUE(host->IsFlashing(host->At(320, 320)));
    EXPECT_FALSE(host->IsFlashing(host->At(340, 340)));
}

TEST_F(TreeMenu, FromTheKeyboardOpensUnderTheSelectedRowOrInTheCorner)
{
    Open();
    const auto openedAt = [&] {
        const MenuAnswer menu;
        Send(window.Tree(), WM_CONTEXTMENU, window.Tree(), MAKELPARAM(-1, -1));
        POINT inTree = menu.Position();
        ScreenToClient(window.Tree(), &inTree);
        return std::pair(inTree.x, inTree.y);
    };
    RECT row{};
    // FALSE asks for the whole row and not just its text. The menu is expected at the left edge of
    // the tree, just below that row.
    TreeView_GetItemRect(window.Tree(), window.Node(L"9"), &row, FALSE);
    window.SelectNode(L"9");
    EXPECT_EQ(openedAt(), std::pair(0L, row.bottom));

    // One row is left in sight, and it is not the selected one.
    SetWindowPos(window.Tree(), nullptr, 0, 0, ClientRect(window.Tree()).right, row.bottom - row.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    window.SelectNode(L"10");
    // Selecting can scroll a row into view, so the scrolling comes second. It leaves 100 in the
    // single visible row and 10 out of sight, and the menu falls back to the tree's corner.
    Send(window.Tree(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, window.Node(L"100"));
    EXPECT_EQ(openedAt(), std::pair(0L, 0L));
}

TEST_F(TreeMenu, WithoutAnyShapeTheFirstResultThatHasNoneFlashesItself)
{
    // Remembers the display it was asked to flash on. A null flashedOn therefore means that
    // FlashOn was never called.
    class Shapeless final : public ComObject<FakeResult, ISelfFlashingResult>
    {
    public:
        Shapeless(const wchar_t* name, ILayer* layer) : ComObject(name, layer) {}

        STDMETHODIMP FlashOn(IScreenDisplay* display) noexcept override
        {
            flashedOn = display;
            return S_OK;
        }

        ComPtr<IScreenDisplay> flashedOn;
    };

    Open();
    const auto plots = MakeLayer({L"Plots", {{Box(0, 0, 10, 10), {L"Bare"}}}});
    const auto bare = FeatureOf(plots, 1);
    // The feature loses its shape too, otherwise the layer node would have something to flash on
    // the map.
    Check(bare->putref_Shape(nullptr));
    const auto first = Make<Shapeless>(L"First", plots);
    const auto second = Make<Shapeless>(L"Second", plots);
    const auto results = Create<IIdentifyArray>(CLSID_IdentifyArray);
    // The bare feature goes in ahead of the two self-flashing results, so the search has to get
    // past it to reach First. The cast gives the braced list one element type.
    for (IUnknown* object : {static_cast<IUnknown*>(bare), first->Unknown(), second->Unknown()})
        Check(results->Add(object, plots));
    window.Tool()->putref_Results(results);
    window.Tool()->ShowResultsWindow(VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE);

    window.SelectNode(L"Plots");
    EXPECT_TRUE(SameObject(first->flashedOn, host->Helper().AppDisplay()));
    EXPECT_FALSE(second->flashedOn);
}

TEST_F(TreeMenu, ARasterCellHasNoFeatureActions)
{
    host.emplace(std::vector<ComPtr<ILayer>>{MakeRasterLayer(L"Photo", {0, 0, 400, 400}, RGB(1, 2, 3))},
                 HostOptions{.kind = zuvoHook::Application});
    window = IdentifyWindow(host->UseTool(CLSID_ControlsMapIdentifyTool));
    host->Click(host->At(300, 300));
    const Lines lines = Choose(L"1, 2, 3");
    // Entries 4 to 8 follow Flash, Zoom To, Pan To and a separator. The feature commands keep
    // their places but are disabled, and no lines for adding or managing links come after
    // Hyperlinks.
    EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 9),
              (Lines{L"Select (disabled)", L"Unselect (disabled)", L"-", L"Hyperlinks (disabled)", L"-"}));
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{L"Open Attribute Table ... (disabled)", L"Layer Properties ..."}));
}

TEST_F(TreeMenu, ALayerNodeActsOnAllItsFeatures)
{
    Open();
    Choose(L"Wells", {L"Select"});
    Choose(L"9", {L"Unselect"});
    // Selecting through the layer node takes three features, and unselecting 9 leaves two.
    EXPECT_EQ(Get(As<ILayerSelection>(wells), &ILayerSelection::get_SelectedCount), 2);

    Choose(L"Wells", {L"Create Bookmark"});
    const auto marks = ElementsOf<IGraphicElement>(
        Require(As<IHostPlaces>(host->Control()), &IHostPlaces::get_Places, PlaceList::Bookmarks));
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(Get(marks[0], &IGraphicElement::get_Name), L"Wells");

    Choose(L"Wells", {L"Zoom To"});
    // The three points span 300 to 340, so their middle is 320. Panning to node 100 afterwards
    // moves the centre to 340.
    EXPECT_NEAR(host->Extent().Center().x, 320, 1);
    EXPECT_LT(host->Extent().Width(), 100);
    Choose(L"100", {L"Pan To"});
    EXPECT_NEAR(host->Extent().Center().x, 340, 1);
}

TEST_F(TreeMenu, OpensALinkButRefusesAScript)
{
    const ShellRecorder shell;
    AddLink(1, L"https://wells.example/script", LinkType::Script);
    AddLink(1, L"https://wells.example/", LinkType::Url);
    Open();
    // The handler must be registered before the choice is made, since the message box holds up
    // Choose until something closes it.
    const OnDialog refusal(ResourceText(IDS_SCRIPT_LINK_CAPTION), [](HWND box) { EndDialog(box, IDOK); });
    Choose(L"10", {L"Hyperlinks", L"https://wells.example/script"});
    EXPECT_TRUE(refusal.Seen());
    Choose(L"10", {L"Hyperlinks", L"https://wells.example/"});
    // One entry in the record shows that the script link never reached the shell.
    EXPECT_EQ(shell.Opened(), Lines{L"https://wells.example/"});
}

TEST_F(TreeMenu, RemovingDropsTheResultButTheDeleteKeyOnlyItsNode)
{
    Open();
    Choose(L"10", {L"Remove from Tree"});
    window.SelectNode(L"100");
    Press(VK_DELETE);
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  9"}));
    // Three features less the removed 10 make two: 100 has lost its node to the Delete key but
    // still counts as a result. Sorting builds the nodes again from the results, which brings 100
    // back and not 10.
    EXPECT_EQ(window.Count(), L"Identified 2 features");

    Choose(L"9", {L"Sort Ascending"});
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  9", L"  100"}));
    Choose(L"Wells", {L"Remove from Tree"});
    EXPECT_EQ(window.Lines(), Lines{});
    EXPECT_EQ(window.Count(), L"No identified features");
}

TEST_F(TreeMenu, KeysSortCopyAndFold)
{
    Open();
    {
        // Control is held for these two keys and let go at the end of the block, so the folding
        // keys below arrive without it.
        const HeldKey control(VK_CONTROL);
        Press('S');
        Press(VK_INSERT);
    }
    // Names that are numbers sort by value; as text, 10 and 100 would come before 9.
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  9", L"  10", L"  100"}));
    EXPECT_TRUE(ReadIdentifySwitch(L"SortLayersState", false));
    EXPECT_TRUE(ClipboardText().ends_with(L"Name\t" + window.SelectedNode()));

    window.SelectNode(L"Wells");
    for (const UINT key : {VK_OEM_MINUS, VK_SUBTRACT, VK_OEM_PLUS, VK_ADD})
    {
        Press(key);
        // Each pair of keys does the same thing twice, so a second minus must leave the node
        // folded and a second plus must leave it open.
        EXPECT_EQ(window.IsExpanded(L"Wells"), key == VK_OEM_PLUS || key == VK_ADD);
    }
}

TEST_F(TreeMenu, TheApplicationsCommandsActOnTheNodesLayer)
{
    Open();
    const auto application = As<IAppHookHelperAdmin>(host->Control());
    // The context item starts as the map, not the layer. The commands must still work on Wells,
    // and the map must be the context item again afterwards.
    application->putref_ContextItem(host->Map());
    Lines names;
    const OnDialog table(L"Attributes of Wells", [&](HWND dialog) {
        // The names are read while the dialog is up, because its list is gone once it closes.
        // Opened from node 9, the table still lists the three features of the layer.
        names = ListColumn(WindowOfClass(WC_LISTVIEWW, dialog), 1);
        ClickButton(dialog, IDCANCEL);
    });
    Choose(L"9", {L"Open Attribute Table ..."});
    EXPECT_EQ(names, (Lines{L"10", L"9", L"100"}));

    const OnDialog properties(L"Layer Properties", [&](HWND dialog) {
        SetWindowTextW(WindowOfClass(WC_EDITW, dialog), L"Springs");
        ClickButton(dialog, IDOK);
    });
    Choose(L"Wells", {L"Layer Properties ..."});
    EXPECT_EQ(Get(wells, &ILayer::get_Name), L"Springs");
    EXPECT_TRUE(SameObject(Get(application, &IAppHookHelperAdmin::get_ContextItem), host->Map()));
}

TEST_F(TreeMenu, AGlobeApplicationZoomsAndHasItsOwnCommands)
{
    // Replaces the fixture's layer and sets up host and window by hand, as Open uses the map tool.
    // The click at 15, 15 hits the middle of the box from 10 to 20, which is also where the camera
    // must look after zooming.
    wells = MakeLayer({.name = L"Wells", .features = {{Box(10, 10, 20, 20), {L"Far"}}}, .system = Epsg::Wgs84});
    host.emplace(std::vector<ComPtr<ILayer>>{wells}, OnGlobe(zuvoHook::Application));
    window = IdentifyWindow(host->UseTool(CLSID_ControlsGlobeIdentifyTool));
    host->Click(host->AtPlace(15, 15));

    const Lines lines = Choose(L"Far", {L"Zoom To"});
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{L"Open Attribute Table ...", L"Layer Properties ..."}));
    EXPECT_NEAR(PositionOf(Require(host->Camera(), &ICamera::get_Target)).value_or(Vertex()).x, 15, 1);
}

} // namespace
} // namespace zuvo::test
