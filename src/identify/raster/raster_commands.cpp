/*
 * Carries out the raster viewer's commands: showing the raster at one cell per screen pixel,
 * saving the view as a picture, and printing it. CCommand keeps the display and view that OnCreate
 * finds, and OnClick passes both to the derived class's Run inside Guard, so the code below it may
 * throw from Check and Require. Export and print take the same path: set up a device, start it,
 * let the view draw into its context, then finish.
 */
#include "identify/raster/raster_commands.h"

#include "common/file_dialog.h"
#include "framework/text.h"
#include "module/module.h"
#include "platform/export.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "resources/picture_ids.h"
#include "resources/raster_viewer_ids.h"

#include <cmath>

namespace zuvo
{
namespace
{

// Nothing for a raster that does not tell.
std::optional<double> CellWidthOf(IRaster* raster)
{
    const auto extent = BoundsOf(Get(raster, &IRaster::get_Extent));
    const long columns = Get(raster, &IRaster::get_Size).cx;
    // An extent 500 wide over 250 columns gives cells 2 wide. The tests also keep an empty raster
    // from causing a division by zero.
    return extent && extent->Width() > 0 && columns > 0 ? std::optional(extent->Width() / columns) : std::nullopt;
}

void ExportView(IActiveView* view, const std::wstring& path)
{
    const std::wstring extension = FileSystemPath(path).extension;
    // Every other extension, an empty one included, gets the bitmap exporter.
    const bool isJpeg = EqualsNoCase(extension, L"jpg") || EqualsNoCase(extension, L"jpeg");
    const auto exporter = Create<IImageExporter>(isJpeg ? CLSID_JpegExporter : CLSID_BmpExporter);

    const RECT frame = Require(TransformOf(view), &IDisplayTransform::get_DeviceFrame);
    // The factor 1.0 makes doubles of the integer edges, since a braced list rejects the narrowing
    // conversion.
    Check(exporter->putref_PixelBounds(
        MakeEnvelope({1.0 * frame.left, 1.0 * frame.top, 1.0 * frame.right, 1.0 * frame.bottom})));
    Check(exporter->put_FileName(path.c_str()));
    // The drawing call takes a whole number, so 95.6 becomes 96.
    const long resolution = std::lround(Require(exporter, &IImageExporter::get_Resolution));
    Check(view->DrawInto(Require(exporter, &IImageExporter::StartExporting), resolution, &frame, nullptr, nullptr));
    Check(exporter->FinishExporting());
}

} // namespace

CCommand::CCommand(UINT captionId, UINT imageId)
    : m_caption(ResourceText(captionId)),
      m_bitmap(LoadImageResource(ModuleInstance(), MAKEINTRESOURCEW(imageId), nullptr))
{
}

// A hook without a display fails and leaves an earlier binding as it was. A display without an
// active view succeeds, but the command stays disabled because get_Enabled looks at the view.
STDMETHODIMP CCommand::OnCreate(IDispatch* hook) noexcept
{
    const auto display = DisplayBehind(hook);
    if (!display)
        return E_POINTER;
    m_display = display;
    m_view = Get(display, &IDisplayControl::get_ActiveView);
    return S_OK;
}

// The viewer may be closed while a dialog is open.
STDMETHODIMP CCommand::OnClick() noexcept
{
    // Closing the viewer can drop the toolbar's reference to this command during Run. This one
    // keeps the object and its members alive until Run returns.
    const ComPtr<ICommand> self = this;
    return m_view ? Guard([&] { return Run(m_display, m_view); }) : E_POINTER;
}

CActualSizeCommand::CActualSizeCommand() : CCommand(IDS_ACTUAL_SIZE, IDB_ACTUAL_SIZE) {}

HRESULT CActualSizeCommand::Run(IDisplayControl* display, IActiveView* view)
{
    const auto screen = Get(view, &IActiveView::get_ScreenDisplay);
    if (!screen)
        return E_POINTER;
    const long pixels = ClientRect(Get(screen, &IScreenDisplay::get_hWnd)).right;
    // A window without width gives no scale to work out, so the extent is left alone.
    if (pixels == 0)
        return S_OK;

    const auto extent = Require(view, &IActiveView::get_Extent);
    const Bounds now = Require(extent, &IGeometry::get_Bounds);
    const auto layer = As<IRasterLayer>(Get(display, &IDisplayControl::get_Layer, 0));
    if (!layer)
        return E_POINTER;

    // When the cell width is unknown the extent stays and the view is only redrawn.
    if (const auto cell = CellWidthOf(Get(layer, &IRasterLayer::get_Raster)); cell && now.Width() > 0)
    {
        const Vertex center = now.Center();
        // With cells 2 wide, 300 pixels and an extent of 900 by 600, the halves are 2 * 300 / 2 =
        // 300 and 300 * 600 / 900 = 200. The new extent is 600 by 400 around the same center.
        const double halfWidth = *cell * pixels / 2;
        const double halfHeight = halfWidth * now.Height() / now.Width();
        Check(extent->put_Bounds(
            {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight}));
        Check(view->put_Extent(extent));
    }
    return RefreshView(view);
}

CCopyToCommand::CCopyToCommand() : CCommand(IDS_COPY_TO, IDP_COPY_TO) {}

HRESULT CCopyToCommand::Run(IDisplayControl*, IActiveView* view)
{
    const std::wstring path =
        AskForFileToSave({.owner = GetActiveWindow(), .filterId = IDS_PICTURE_FILTER, .defaultExtension = L"bmp"});
    // An empty path writes nothing and still counts as success.
    if (!path.empty())
        ExportView(view, path);
    return S_OK;
}

CPrintCommand::CPrintCommand() : CCommand(IDS_PRINT, IDP_PRINT) {}

HRESULT CPrintCommand::Run(IDisplayControl*, IActiveView* view)
{
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.Flags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION | PD_NOPAGENUMS | PD_RETURNDC;
    const bool chosen = PrintDlgW(&dialog);
    // The dialog hands over the context and both memory blocks. They get their owners before the
    // early return, so that they are released on that way out too.
    const UniqueDC dc(dialog.hDC);
    const UniqueGlobal deviceMode(dialog.hDevMode);
    const UniqueGlobal deviceNames(dialog.hDevNames);
    if (!chosen)
        return E_FAIL;
    PrintView(view, deviceMode, deviceNames);
    return S_OK;
}

void PrintView(IActiveView* view, HGLOBAL deviceMode, HGLOBAL deviceNames)
{
    // The paper takes the device settings before the printer takes the paper, because the
    // resolution and the sizes read below depend on both.
    const auto paper = Create<IPaper>(CLSID_Paper);
    Check(paper->Attach(deviceMode, deviceNames));
    const auto printer = Create<IPrinter>(CLSID_Printer);
    Check(printer->putref_Paper(paper));
    const long resolution = Require(printer, &IPrinter::get_Resolution);
    const auto visible = Require(view, &IActiveView::get_Extent);

    double width = 0;
    double height = 0;
    Check(paper->GetSize(&width, &height));
    const Bounds printable = Require(Require(paper, &IPaper::get_PrintableBounds), &IGeometry::get_Bounds);

    // Each edge counts in whole inches.
    const auto dots = [&](double from, double to) {
        // The fractions go before the subtraction: from 0.25 to 8.25 at a resolution of 600 gives
        // 600 * (8 - 0) = 4800.
        return resolution * (static_cast<long>(to) - static_cast<long>(from));
    };
    const RECT frame{0, 0, dots(printable.xMin, printable.xMax), dots(printable.yMin, printable.yMax)};

    // The page is measured by the full paper with its fractions, so a width of 8.5 at 600 gives
    // 5100, while the frame has only the size of the printable part.
    HDC dc = Require(printer, &IPrinter::StartPrinting, MakeEnvelope({0, 0, resolution * width, resolution * height}));
    // Once the job has started, a throw must cancel it. The guard is dismissed last, so a failed
    // FinishPrinting aborts the job as well.
    ScopeExit abort([&] { printer->AbortPrinting(); });
    Check(view->DrawInto(dc, resolution, &frame, visible, Create<ITrackCancel>(CLSID_CancelTracker)));
    Check(printer->FinishPrinting());
    abort.Dismiss();
}

} // namespace zuvo
