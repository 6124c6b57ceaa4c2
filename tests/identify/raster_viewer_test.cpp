/*
 * Tests the raster viewer window and the commands on its toolbar. The fixture shows a small red
 * raster in the viewer and, again, in a hidden second display that serves the printing test and
 * the commands created directly. Navigation is checked by counting red pixels on the screen,
 * copies and printed pages by reading the files back, and layout by comparing window rectangles.
 */
#include "identify/raster/raster_commands.h"
#include "identify/raster/raster_viewer.h"
#include "resources/raster_viewer_ids.h"
#include "support/environment.h"
#include "support/sample_data.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <commdlg.h>

#include <fstream>

namespace zuvo::test
{
namespace
{

constexpr COLORREF Red = RGB(255, 0, 0);

// The values are the command identifiers of the toolbar. The order matters as well: the entries up
// to Pan are tools that wait for a click in the view, the later ones act at once.
enum Button
{
    ZoomIn = 1,
    ZoomOut,
    Pan,
    StepIn,
    StepOut,
    ActualSize,
    ShowAll,
    Earlier,
    Later,
    CopyTo,
};

// A red raster of 40 by 20 cells, each two units wide.
struct RasterViewer : testing::Test
{
    void SetUp() override
    {
        const auto raster = Create<IRaster>(CLSID_Raster);
        Check(raster->SetCells({40, 20}, std::vector(800, Red).data()));
        Check(raster->putref_Extent(MakeEnvelope({0, 0, 80, 40})));
        ASSERT_TRUE(viewer.Create(nullptr));
        // A fixed size gives the view the same width in each test; the pixel counts depend on it.
        SetWindowPos(viewer.Handle(), HWND_TOP, 0, 0, 400, 300, SWP_SHOWWINDOW);
        Check(viewer.ShowRaster(raster));

        // The style has no WS_VISIBLE, so this display stays hidden, but it still has a size of
        // 200 by 100 from which a scale can be worked out.
        ASSERT_TRUE(host.Embed(display, {.parent = viewer.Handle(), .style = WS_CHILD, .bounds = {0, 0, 200, 100}}));
        ShowOnly(display, raster);
    }

    HWND Toolbar() const { return WindowOfClass(TOOLBARCLASSNAMEW, viewer.Handle()); }
    HWND View() const { return WindowOfClass(L"ZuvoHostControl", viewer.Handle()); }
    // Sends the message that a toolbar sends its parent when a button is pressed.
    void Click(Button button) const { Send(GetParent(Toolbar()), WM_COMMAND, button, Toolbar()); }

    // Measures how wide the picture is on the screen, by copying the middle row of the view and
    // counting its red pixels. Pending messages are handled first, so that the view has painted
    // its latest extent.
    long RedWidth() const
    {
        PumpMessages();
        const RECT client = ClientRect(View());
        const Surface row(client.right, 1);
        BitBlt(row, 0, 0, client.right, 1, ClientDC(View()), 0, client.bottom / 2, SRCCOPY);
        // Bitmap pixels hold red in the third byte, whereas a COLORREF holds it in the lowest, so
        // Red cannot be used here.
        return std::ranges::count_if(row.Pixels(), [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; });
    }

    // On the screen's driver, whose pages become metafiles.
    HRESULT Print(short tenthMillimeters, const std::wstring& file) const
    {
        // GPTR gives fixed, zeroed memory: the handle is itself the pointer, and the fields not
        // set below are zero.
        const UniqueGlobal mode(GlobalAlloc(GPTR, sizeof(DEVMODEW)));
        auto& settings = *static_cast<DEVMODEW*>(mode.Get());
        settings.dmSize = sizeof settings;
        settings.dmPaperWidth = settings.dmPaperLength = tenthMillimeters;
        // Laid out as a DEVNAMES block: four 16-bit offsets counted in characters, then the
        // strings. Four offsets and the eight characters of DISPLAY with its null make 12, which
        // is where the file name begins and what the octal 14 says. The length is given because
        // the text contains nulls.
        const std::wstring block = std::wstring(L"\4\13\14\0DISPLAY\0", 12) + file;
        // The one extra character stays zero and ends the file name.
        const UniqueGlobal names(GlobalAlloc(GPTR, (block.size() + 1) * sizeof(wchar_t)));
        std::ranges::copy(block, static_cast<wchar_t*>(names.Get()));
        return Guard([&] { PrintView(Get(display, &IDisplayControl::get_ActiveView), mode, names); });
    }

    TemporaryFolder folder;
    CRasterViewer viewer;
    ComPtr<IDisplayControl> display = Create<IDisplayControl>(CLSID_DisplayControl); // a second one, out of sight
    ControlHost host;
};

TEST_F(RasterViewer, NavigatesFromActualSizeAndBack)
{
    const RECT client = ClientRect(View());
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    EXPECT_FALSE(Send(Toolbar(), TB_ISBUTTONENABLED, Earlier));
    // Actual size is one pixel for each of the 40 cells. A step scales by 1.5 and a click with a
    // zoom tool by 2: 40, 60, 120, 80, 40. The pan press does not move, so it leaves no extent
    // behind, and Earlier returns to the 80 from before the last zoom.
    const std::pair<Button, long> steps[] = {{ActualSize, 40}, {StepIn, 60},  {ZoomIn, 120},
                                             {StepOut, 80},    {ZoomOut, 40}, {Pan, 40},
                                             {Earlier, 80},    {Later, 40},   {ShowAll, client.right}};
    for (const auto& [button, width] : steps)
    {
        Click(button);
        if (button <= Pan)
        {
            Send(View(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
            Send(View(), WM_LBUTTONUP, 0, middle);
        }
        EXPECT_NEAR(RedWidth(), width, 1) << button;
    }
}

TEST_F(RasterViewer, CentresItsButtons)
{
    RECT first{};
    RECT last{};
    Send(Toolbar(), TB_GETITEMRECT, 0, &first);
    Send(Toolbar(), TB_GETITEMRECT, Send(Toolbar(), TB_BUTTONCOUNT) - 1, &last);
    // The space left of the first button equals the space right of the last.
    EXPECT_NEAR(first.left, ClientRect(Toolbar()).right - last.right, 1);
}

// The picture fills the window above the toolbar, and the corner piece stands beside the toolbar.
TEST_F(RasterViewer, LaysItselfOutAsItIsResized)
{
    const auto edges = [](HWND window) {
        const RECT r = RectInParent(window);
        return std::array{r.left, r.top, r.right, r.bottom};
    };
    HWND bar = GetParent(Toolbar());
    RECT last{};
    Send(Toolbar(), TB_GETITEMRECT, Send(Toolbar(), TB_BUTTONCOUNT) - 1, &last);
    RECT first{};
    Send(Toolbar(), TB_GETITEMRECT, 0, &first);
    // Measured once before the resizing, since the buttons keep their width while the bar changes.
    const long itemsWidth = last.right - first.left;

    // One size wider than the starting window and one much narrower. Should the buttons be wider
    // than the bar, the formula below asks for a negative left edge, so they overhang evenly on
    // both sides.
    for (const SIZE size : {SIZE{700, 500}, SIZE{150, 200}})
    {
        SetWindowPos(viewer.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        const RECT client = ClientRect(viewer.Handle());
        const long barTop = client.bottom - ClientRect(bar).bottom;
        EXPECT_EQ(edges(bar), (std::array{0L, barTop, client.right - 13, client.bottom}));
        EXPECT_EQ(edges(GetDlgItem(viewer.Handle(), IDC_RASTER_DISPLAY)), (std::array{0L, 0L, client.right, barTop}));
        EXPECT_EQ(edges(GetDlgItem(viewer.Handle(), IDC_RASTER_CORNER)),
                  (std::array{client.right - 13, client.bottom - 32, client.right, client.bottom}));
        Send(Toolbar(), TB_GETITEMRECT, 0, &first);
        EXPECT_NEAR(first.left, (client.right - 13 - itemsWidth) / 2, 1) << size.cx;
    }
}

TEST_F(RasterViewer, CopiesToTheFormatOfTheExtension)
{
    // The extension is matched whatever its case, and one without a format of its own, here png,
    // gets a bitmap under the name as given.
    for (const auto& [name, start] : {std::pair{"a.JPEG", "\xFF\xD8"}, {"b.bmp", "BM"}, {"c.png", "BM"}})
    {
        const auto path = folder.Path() / name;
        // The dialog blocks the click below until it closes, so its answer must be set up
        // beforehand. OK is posted and not sent, which lets this function return before the dialog
        // ends.
        const OnDialog user(L"Save As", [&](HWND chooser) {
            SetWindowTextW(WindowOfClass(L"Edit", chooser), path.c_str());
            PostMessageW(chooser, WM_COMMAND, IDOK, 0);
        });
        Click(CopyTo);

        std::string signature(2, '\0');
        std::ifstream(path, std::ios::binary).read(signature.data(), 2);
        EXPECT_EQ(signature, start);
        const auto copy = Create<IRaster>(CLSID_Raster);
        Check(copy->Load(path.c_str()));
        const SIZE size = Get(copy, &IRaster::get_Size);
        // The copy has the width of the view, not the 40 cells of the raster.
        EXPECT_EQ(size.cx, ClientRect(View()).right);
        // Low green tells red from a white background; the margin allows for the losses of JPEG.
        EXPECT_LT(GetGValue(Get(copy, &IRaster::get_Cell, size.cx / 2, size.cy / 2)), 10);
    }
}

TEST_F(RasterViewer, PrintsAPageAndLeavesNoneAfterAFailure)
{
    const auto file = folder.Path() / "page.emf";
    // The unit is a tenth of a millimetre: 100 is 10 mm, less than an inch of 25.4 mm, while the
    // 1016 used below is exactly four inches.
    EXPECT_EQ(Print(100, file), E_INVALIDARG); // not one whole inch
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_EQ(Print(1016, file), S_OK);
    const Surface page(100, 100);
    const RECT whole{0, 0, 100, 100};
    HENHMETAFILE metafile = GetEnhMetaFileW(file.c_str());
    PlayEnhMetaFile(page, metafile, &whole);
    DeleteEnhMetaFile(metafile);
    // The picture is twice as wide as it is high, so on a square page it comes near the side edges
    // at half height but leaves the top empty.
    EXPECT_EQ(GetPixel(page, 90, 50), Red);
    EXPECT_NE(GetPixel(page, 50, 10), Red);
}

// Commands of their own, on a toolbar bound to the second display, so that their answers can be read.
TEST_F(RasterViewer, ActualSizeNeedsAWidthAndARaster)
{
    const auto toolbar = Create<IToolbarControl>(CLSID_ToolbarControl);
    Check(toolbar->putref_BoundControl(As<IDispatch>(display)));
    const auto command = Make<CActualSizeCommand>();
    Check(command->OnCreate(As<IDispatch>(toolbar)));
    const auto view = Get(display, &IDisplayControl::get_ActiveView);
    const auto bounds = [&] { return Require(Require(view, &IActiveView::get_Extent), &IGeometry::get_Bounds); };
    const Bounds before = bounds();

    // Without a width there is no scale to work out: the command succeeds and leaves the extent
    // alone.
    SetWindowPos(host.Handle(), nullptr, 0, 0, 0, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(command->OnClick(), S_OK);
    EXPECT_EQ(bounds(), before);

    SetWindowPos(host.Handle(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    // Width is back but the raster is gone, which is an error and must not move the extent either.
    Check(display->ClearLayers());
    EXPECT_EQ(command->OnClick(), E_POINTER);
    EXPECT_EQ(bounds(), before);
}

TEST_F(RasterViewer, CopyToAnswersAFailedExport)
{
    const auto toolbar = Create<IToolbarControl>(CLSID_ToolbarControl);
    Check(toolbar->putref_BoundControl(As<IDispatch>(display)));
    const auto command = Make<CCopyToCommand>();
    Check(command->OnCreate(As<IDispatch>(toolbar)));

    // Another program holds the file that the user chose to replace.
    const std::wstring path = folder.Write("held.bmp", "old");
    // Opened with no sharing, so every other attempt to open the file fails for as long as this
    // handle lives.
    const UniqueFile held = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const MessageBoxAnswer replace(L"Error", IDYES); // how Wine titles its question whether to replace the file
    const OnDialog user(L"Save As", [&](HWND chooser) {
        SetWindowTextW(WindowOfClass(L"Edit", chooser), path.c_str());
        PostMessageW(chooser, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(FAILED(command->OnClick()));
    // A text here shows that the question was really asked, so the failure did not come from a
    // dialog that closed early.
    EXPECT_FALSE(replace.Text().empty());
}

TEST(RasterCommands, AreDisabledWithoutADisplay)
{
    const auto command = Make<CActualSizeCommand>();
    // The toolbar has no control bound to it. Creation fails, but the command object must still
    // answer the calls that follow.
    EXPECT_EQ(command->OnCreate(Create<IDispatch>(CLSID_ToolbarControl)), E_POINTER);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    EXPECT_EQ(command->OnClick(), E_POINTER);

    // Their one text is the tooltip.
    EXPECT_EQ(Get(command, &ICommand::get_Tooltip), L"Actual Size");
    Bstr caption;
    EXPECT_EQ(command->get_Caption(caption.Put()), E_NOTIMPL);
    EXPECT_TRUE(caption.Text().empty());
}

} // namespace
} // namespace zuvo::test
