/*
 * Tests what the identify window offers for cells that hold a link or a raster. Start puts a photo
 * into the first parcel, opens a host on that layer and names a document in a temporary folder.
 * Show then stores a name and clicks the parcel, and the menu helpers open the context menu of one
 * list row. The outcome is read from recorded shell calls, offered actions or the titles of open
 * windows.
 */
#include "fakes.h"
#include "platform/raster_items.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/shell_recorder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// Counted from zero, after OBJECTID and Shape. The same number is the field's index in the feature
// and its line in the list.
constexpr int NameRow = 2;
constexpr int PhotoRow = 3;

struct LinkCells : testing::Test
{
    void Start(zuvoHook kind = zuvoHook::MapControl)
    {
        const auto photo = Create<IRasterHolder>(CLSID_RasterValue);
        Check(photo->putref_Raster(Get(MakeRasterLayer(L"", {0, 0, 9, 9}, RGB(255, 0, 0)), &IRasterLayer::get_Raster)));
        Check(FeatureOf(layer, 1)->put_Value(PhotoRow, Variant(photo.Get())));
        host.emplace(std::vector<ComPtr<ILayer>>{layer}, HostOptions{.kind = kind});
        // Gives relative links a folder to start from; no test writes the document itself.
        Check(host->Control()->put_DocumentFilename((folder.Path() / "town.json").c_str()));
        window = IdentifyWindow(host->UseTool(CLSID_ControlsMapIdentifyTool));
    }

    void Show(const std::wstring& name)
    {
        // Stored before the click, so that the run started by the click reads the new name.
        Check(FeatureOf(layer, 1)->put_Value(NameRow, Variant(name)));
        host->Click(host->At(300, 300));
    }

    void OpenMenuOf(int row) const
    {
        window.SelectFields({row});
        // The position -1, -1 is how Windows marks a menu asked for by keyboard, so the selected
        // row counts and not the mouse.
        Send(window.List(), WM_CONTEXTMENU, window.List(), MAKELPARAM(-1, -1));
    }

    void Choose(int row, const wchar_t* item) const
    {
        const MenuAnswer menu({item});
        OpenMenuOf(row);
    }

    bool IsLink(const std::wstring& name)
    {
        Show(name);
        // An answer without an item chooses nothing, so asking about a link does not open it.
        const MenuAnswer menu;
        OpenMenuOf(NameRow);
        return menu.Item(L"View Hyperlink").enabled;
    }

    static long CountOf(std::wstring_view title) { return std::ranges::count(AllWindows(), title, WindowText); }

    TemporaryFolder folder;
    ComPtr<IFeatureLayerInfo> layer =
        MakeLayer({L"Parcels", {{Box(250, 250, 390, 390), {L"North"}}}, {{L"Name"}, {L"Photo", FieldType::Raster}}});
    std::optional<TestHost> host;
    IdentifyWindow window{nullptr};
};

TEST_F(LinkCells, AreAddressesAndFilesBesideTheDocument)
{
    const ShellRecorder shell;
    const auto current = std::filesystem::current_path();
    const std::wstring plan = folder.Write("plan.pdf", "");
    folder.Write("plain", "");
    Start();
    EXPECT_TRUE(IsLink(L"https://town.example/"));
    // In turn: a file that does not exist, one that exists but has no extension, a colon that does
    // not make an address, and the folder itself.
    for (const wchar_t* text : {L"lost.pdf", L"plain", L"Note: wet", L"."})
        EXPECT_FALSE(IsLink(text)) << text;

    Show(L"plan.pdf");
    EXPECT_EQ(std::filesystem::current_path(), current);
    Choose(NameRow, L"View Hyperlink");
    EXPECT_EQ(shell.Opened(), Lines{plan});

    // A name that starts from the document's folder, and one that has its own drive.
    std::filesystem::create_directory(folder.Path() / "docs");
    const std::wstring inner = folder.Write("docs/a.pdf", "");
    for (const std::wstring& link : {std::wstring(L"docs\\a.pdf"), inner})
    {
        Show(link);
        Choose(NameRow, L"View Hyperlink");
    }
    EXPECT_EQ(shell.Opened(3), (Lines{plan, inner, inner}));

    // Either switch alone is enough to refuse the link, so the permission is given back before the
    // setting is tried.
    host->Permit(Permission::Hyperlink, false);
    EXPECT_FALSE(IsLink(L"plan.pdf"));
    host->Permit(Permission::Hyperlink, true);
    host->Set(L"IdentifyAllowHyperlinks", false);
    EXPECT_FALSE(IsLink(L"plan.pdf"));
}

TEST_F(LinkCells, GoToADocumentViewerThatTakesThem)
{
    const ShellRecorder shell;
    Start(zuvoHook::DocumentViewer);
    host->Record().handlesAction = [](const OfferedAction& offer) { return offer.action == HostAction::Hyperlink; };
    Show(L"https://town.example/");
    Choose(NameRow, L"View Hyperlink");
    EXPECT_EQ(ToText(host->Record().offeredActions.back().arguments), L"https://town.example/");
    EXPECT_EQ(shell.Opened(0), Lines{});
}

TEST_F(LinkCells, RastersOpenInViewersThatCloseWithTheDocument)
{
    Start();
    Show(L"North");
    // Each choice opens another viewer: two are opened, one is closed and a third is opened, which
    // leaves two.
    Choose(PhotoRow, L"View Raster");
    Choose(PhotoRow, L"View Raster");
    Send(WindowTitled(L"Raster Viewer"), WM_COMMAND, IDCANCEL);
    Choose(PhotoRow, L"View Raster");
    EXPECT_EQ(CountOf(L"Raster Viewer"), 2);
    Check(host->Control()->SetMaps(ArrayOf({MakeMap({})})));
    EXPECT_EQ(CountOf(L"Raster Viewer"), 0);
}

TEST_F(LinkCells, ACatalogHasOneWindowOfThePlatform)
{
    // With the photo field as the catalog's item field, the same menu item leads to a window
    // titled after layer and feature, and the second choice adds no other.
    Check(As<IRasterCatalog>(Get(layer, &IFeatureLayerInfo::get_FeatureTable))->put_ItemField(PhotoRow));
    Start();
    Show(L"North");
    Choose(PhotoRow, L"View Raster");
    Choose(PhotoRow, L"View Raster");
    EXPECT_EQ(CountOf(L"Raster Viewer"), 0);
    ASSERT_EQ(CountOf(L"Parcels: North"), 1);
    Send(WindowTitled(L"Parcels: North"), WM_CLOSE);
}

} // namespace
} // namespace zuvo::test
