/*
 * Runs modeless windows that each show one raster, with an embedded display above a toolbar and a
 * corner piece, laid out anew at each resize. The toolbar is made before the display, because
 * CreateDisplay binds the two. RasterViewers owns the viewers in slots: once a window is gone,
 * OnFinalMessage runs the callback that empties the slot and so deletes the viewer. Since either
 * control may be missing, its pointer is tested before it is used.
 */
#include "identify/raster/raster_viewer.h"

#include "framework/text.h"
#include "identify/raster/raster_commands.h"
#include "resources/picture_ids.h"
#include "resources/raster_viewer_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr SIZE FirstSize{400, 300};
constexpr SIZE CornerSize{13, 32};
constexpr RECT FirstToolbarBounds{0, 0, 110, 24};
constexpr RECT FirstDisplayBounds{0, 0, 200, 200};
constexpr int IconSize = 16;
constexpr COLORREF ToolbarTopColor = RGB(243, 245, 246);
constexpr COLORREF ToolbarBottomColor = RGB(234, 230, 208);
constexpr long NoKeys = 0;
constexpr DWORD NoHighlightStyle = 0x10; // CCS_NOHILITE, which current headers lack

// Null when the control cannot be made or does not start.
template <class Control> ComPtr<Control> EmbedNew(REFCLSID clsid, ControlHost& host, const WindowOptions& options)
{
    const auto control = TryCreate<Control>(clsid);
    return host.Embed(control, options) ? control : nullptr;
}

template <class Command> Variant OwnItem()
{
    return Variant(Make<Command>()->Unknown());
}

// A platform command goes in as the text of its class identifier, and creating it is left to the
// toolbar; OwnItem passes a finished object instead.
Variant PlatformItem(REFCLSID clsid)
{
    return Variant(GuidText(clsid));
}

} // namespace

CRasterViewer::CRasterViewer(std::function<void()> closed) : CBaseDlg(IDD_RASTER_VIEWER), m_closed(std::move(closed)) {}

CRasterViewer::~CRasterViewer()
{
    // Dropped before the window is destroyed. Otherwise the callback would reset the owner's entry
    // while this viewer is already being deleted.
    m_closed = nullptr;
    Close();
}

HRESULT CRasterViewer::ShowRaster(IRaster* raster) noexcept
{
    if (!raster)
        return E_POINTER;
    // The viewer makes do without a display, so having nowhere to show the raster counts as
    // success.
    if (!m_display)
        return S_OK;
    return Guard([&] {
        const WaitCursor wait;
        ShowOnly(m_display, raster);
        // RDW_UPDATENOW paints before the call returns, so the wait cursor stays up during the
        // painting.
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
}

// The window goes last, for the viewer may go with it.
void CRasterViewer::Close() noexcept
{
    // The member is emptied before the layers are cleared, so a second Close finds no display to
    // clear again.
    if (const auto display = std::move(m_display))
        display->ClearLayers();
    m_toolbar.Reset();
    Destroy();
}

Reply CRasterViewer::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_SIZE:
        OnSize();
        return 0;
    case WM_DESTROY:
        // The parent gets WM_DESTROY before its children are destroyed, so the corner is still a
        // window here. Its handle would be stale by the time the member's destructor ran.
        m_corner.Reset();
        return 0;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

Reply CRasterViewer::OnCommand(int id, UINT code)
{
    if ((id != IDOK && id != IDCANCEL) || code != BN_CLICKED)
        return Unhandled;
    // The callback may delete this viewer during the call, so no member may be used after it.
    Close();
    return 0;
}

bool CRasterViewer::OnInitDialog(LPARAM)
{
    CreateToolbar();
    // CCS_NORESIZE keeps the status bar from stretching itself along the bottom edge. It starts
    // without a size and gets its place from OnSize.
    m_corner.Reset(CreateWindowW(STATUSCLASSNAMEW, nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NORESIZE | NoHighlightStyle, 0, 0, 0, 0,
                                 Handle(), reinterpret_cast<HMENU>(IDC_RASTER_CORNER), ModuleInstance(), nullptr));
    CreateDisplay();

    SetWindowTextW(Handle(), ResourceText(IDS_RASTER_VIEWER).c_str());
    m_icon.Reset(LoadIconMirroringIfRightToLeftUI(ResourceInstance(), IDI_RASTER_VIEWER, IconSize, IconSize));
    // WM_SETICON does not take ownership, so m_icon must keep the icon for as long as the window
    // uses it.
    if (m_icon)
        Send(Handle(), WM_SETICON, ICON_SMALL, m_icon.Get());
    // A WM_SIZE that came before the controls existed could not place them, so the layout is done
    // once here.
    OnSize();
    return false;
}

void CRasterViewer::OnFinalMessage() noexcept
{
    // The callback moves into a local, so it outlives the viewer that it may delete. Nothing of
    // the object may be touched after the call.
    if (const auto closed = std::exchange(m_closed, nullptr))
        closed();
}

void CRasterViewer::CreateToolbar()
{
    m_toolbar = EmbedNew<IToolbarControl>(
        CLSID_ToolbarControl, m_toolbarHost,
        {.parent = Handle(), .extendedStyle = WS_EX_TOOLWINDOW, .bounds = FirstToolbarBounds});
    if (!m_toolbar)
        return;
    m_toolbar->put_Shaded(VARIANT_TRUE);
    m_toolbar->put_TopColor(ToolbarTopColor);
    m_toolbar->put_BottomColor(ToolbarBottomColor);

    const auto add = [&](const Variant& item, bool beginsGroup = false) {
        m_toolbar->AddItem(item, 0, AfterLastItem, ToVariantBool(beginsGroup), 0, ToolbarItemStyle::ImageOnly);
    };
    for (const CLSID& clsid :
         {CLSID_ZoomInTool, CLSID_ZoomOutTool, CLSID_PanCommand, CLSID_StepInCommand, CLSID_StepOutCommand})
        add(PlatformItem(clsid));
    add(OwnItem<CActualSizeCommand>());
    for (const CLSID& clsid : {CLSID_ShowAllCommand, CLSID_EarlierViewCommand, CLSID_LaterViewCommand})
        add(PlatformItem(clsid));
    // Begins a new group, which sets saving and printing apart from the navigation commands.
    add(OwnItem<CCopyToCommand>(), true);
    add(OwnItem<CPrintCommand>());

    HWND window = Get(m_toolbar, &IToolbarControl::get_hWnd);
    RECT last{};
    // The right edge of the last button is the width of the whole row, so this must follow the
    // last AddItem. OnSize centers the buttons by it.
    Send(window, TB_GETITEMRECT, Send(window, TB_BUTTONCOUNT) - 1, &last);
    m_itemsWidth = last.right;
}

void CRasterViewer::CreateDisplay()
{
    m_display = EmbedNew<IDisplayControl>(CLSID_DisplayControl, m_displayHost,
                                          {.parent = Handle(), .bounds = FirstDisplayBounds, .id = IDC_RASTER_DISPLAY});
    if (!m_display)
        return;
    m_display->put_HasBorder(VARIANT_FALSE);
    m_display->ShareKeys(NoKeys, Handle());
    if (m_toolbar)
        m_toolbar->putref_BoundControl(As<IDispatch>(m_display));
}

void CRasterViewer::OnSize() const noexcept
{
    const RECT client = ClientRect(Handle());
    const long cornerLeft = client.right - CornerSize.cx;
    long toolbarTop = client.bottom;
    if (m_toolbar)
    {
        toolbarTop -= ClientRect(Get(m_toolbar, &IToolbarControl::get_hWnd)).bottom;
        // With a client width of 400 the corner starts at 387, and items 227 wide get an indent of
        // (387 - 227) / 2 = 80.
        m_toolbar->put_Indent((cornerLeft - m_itemsWidth) / 2);
        PlaceWindow(m_toolbarHost.Handle(), {0, toolbarTop, cornerLeft, client.bottom});
    }
    if (m_corner)
        PlaceWindow(m_corner, {cornerLeft, client.bottom - CornerSize.cy, client.right, client.bottom});
    // The display gets what the toolbar leaves: with a client height of 276 and a toolbar of 24 it
    // ends at 252, and without a toolbar at 276.
    if (m_display)
        PlaceWindow(m_displayHost.Handle(), {0, 0, client.right, toolbarTop});
}

void RasterViewers::OpenRasterViewer(IRaster* raster)
{
    // The first empty slot, or one past the end. With used, empty, used it is 1; with two used
    // slots it is 2, and the list grows to 3.
    const auto free = static_cast<std::size_t>(std::ranges::find_if(m_entries, std::logical_not()) - m_entries.begin());
    m_entries.resize(std::max(m_entries.size(), free + 1));
    // The callback keeps an index and not an address, because the vector may move its entries when
    // it grows.
    auto viewer = std::make_unique<CRasterViewer>([this, free] { m_entries[free].reset(); });
    HWND window = viewer->Create(GetActiveWindow());
    // The viewer is not in the list yet, so returning here deletes it and leaves the slot empty.
    if (!window)
        return;
    SetWindowPos(window, nullptr, 0, 0, FirstSize.cx, FirstSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    viewer->ShowRaster(raster);
    m_entries[free] = std::move(viewer);
    ShowWindow(window, SW_SHOW);
}

void RasterViewers::CloseRasterViewers() noexcept
{
    // Each destructor drops its callback first, so no viewer reaches back into the list during the
    // loop. The emptied slots stay for reuse.
    for (auto& viewer : m_entries)
        viewer.reset();
}

} // namespace zuvo
