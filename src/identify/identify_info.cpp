/*
 * Runs the attribute pane as a window: it shows one result at a time, places the controls and
 * routes messages to the list, links and menu. ShowRow is the centre. It clears the previous
 * result, sets m_shown, and then either embeds the window that the result brings or fills the
 * field list. m_embedded tells which of the two is in use, and Layout, Clear and SetFocus go by
 * it. OnInitDialog must have measured the template before Layout can place anything properly.
 */
#include "identify/identify_info.h"

#include "resources/identify_ids.h"
#include "resources/picture_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long Margin = 2;

// The opening sentence differs for a globe and a map; the other three parts are shared.
std::wstring HelpText(bool forGlobe)
{
    return ResourceText(forGlobe ? IDS_IDENTIFY_HELP_GLOBE : IDS_IDENTIFY_HELP_MAP) +
           ResourceText(IDS_IDENTIFY_HELP_LAYERS) + ResourceText(IDS_IDENTIFY_HELP_SHIFT) +
           ResourceText(IDS_IDENTIFY_HELP_LOCATION);
}

} // namespace

CIdentifyInfo::CIdentifyInfo() : CBaseDlg(IDD_IDENTIFY_INFO) {}

HRESULT CIdentifyInfo::ShowRow(IUnknown* object, ITable* nodeTable, bool keepLocation)
{
    if (!object)
        return S_FALSE;
    ShowIf(Item(IDC_INFO_HELP), false);
    UpdateAttachments(object);
    // The switches and the sort setting are read anew for each result, before the list is filled,
    // so a changed setting takes effect with the next one.
    m_hyperlinksAllowed =
        m_hook.HasPermission(Permission::Hyperlink) && m_hook.get_BoolSetting(L"IdentifyAllowHyperlinks");
    m_rasterViewerAllowed = m_hook.get_BoolSetting(L"IdentifyRasterViewer");
    FollowSortSetting();

    // Clear must come before m_shown is replaced, because it saves the field states under the
    // layer or table that m_shown still names.
    Clear();
    m_shown = ShownObject(object, nodeTable);
    // A related row of a table counts as a change too, or its narrow columns would cut the next feature's labels.
    const bool layerChanged = !SameObject(m_previousLayer, m_shown.LayerOrTable());
    m_previousLayer = m_shown.LayerOrTable();

    if (!ShowOwnWindow())
    {
        ShowIf(List(), true);
        FillFieldList();
        // Within one layer the columns keep the widths that the user gave them.
        if (layerChanged)
            AutoSizeColumns();
        EnsureFocusedVisible();
    }
    if (!keepLocation)
        SetLocation(GetRowPoint());
    return S_OK;
}

void CIdentifyInfo::Clear()
{
    // First of all, while the list items and m_shown are still there to be read.
    SaveFieldStates();
    m_shown = {};
    if (List())
    {
        // The items go before m_rows, since their data are indexes into it. The update then paints
        // the empty list while no item refers to a missing row.
        Send(List(), LVM_DELETEALLITEMS);
        UpdateWindow(List());
    }
    m_rows.clear();
    if (m_embedded)
    {
        DestroyEmbeddedView();
        ShowIf(List(), true);
    }
}

void CIdentifyInfo::UpdateAttachments(IUnknown* object)
{
    const bool had = m_attachments.HasAttachments();
    // The strip is shown or hidden, and the pane laid out again, just when attachments appear or
    // disappear. Going from one row with attachments to another needs neither.
    if (m_attachments.SetRow(object) == had)
        return;
    ShowIf(m_attachments.Handle(), !had);
    Layout();
}

void CIdentifyInfo::Reset()
{
    m_location.Reset();
    m_previousLayer.Reset();
    // Before the field memory is emptied, because Clear saves the current states into it. The
    // other way round, the last table's states would survive.
    Clear();
    UpdateAttachments(nullptr);
    m_fieldMemory.Clear();
    ShowIf(Item(IDC_INFO_HELP), true);
    // After Clear, which shows the list again when it drops an embedded view.
    ShowIf(List(), false);
}

void CIdentifyInfo::SetFocus() const noexcept
{
    // The handle is tested because a result may have destroyed its own window.
    if (HWND target = IsWindow(m_embedded) ? m_embedded : List())
        ::SetFocus(target);
}

void CIdentifyInfo::RepaintList() const noexcept
{
    if (List())
        RedrawWindow(List(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

Reply CIdentifyInfo::ProcessWindowMessage(const Message& message)
{
    switch (message.id)
    {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        Layout();
        return 0;
    case WM_SETCURSOR:
        // Outside the list, or away from a link, the message goes on so that the usual cursor
        // appears.
        if (reinterpret_cast<HWND>(message.wParam) != List() || !IsMouseOnLink())
            return Unhandled;
        SetCursor(ResourceCursor(IDCUR_HYPERLINK_HAND));
        return TRUE;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(message.wParam) == List())
            OnContextMenu(message.Point());
        return 0;
    default:
        return CBaseDlg::ProcessWindowMessage(message);
    }
}

Reply CIdentifyInfo::OnCommand(int id, UINT code)
{
    if (id != IDC_INFO_UNITS || code != BN_CLICKED)
        return Unhandled;
    OnUnitsButton();
    return 0;
}

Reply CIdentifyInfo::OnNotify(NMHDR& notification)
{
    if (notification.idFrom == IDC_INFO_UNITS && notification.code == static_cast<UINT>(NM_KEYDOWN))
        return 0;
    if (notification.hwndFrom != List())
        return Unhandled;
    switch (notification.code)
    {
    case LVN_KEYDOWN:
        OnListKeyDown(reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey);
        // Left unhandled after the pane has acted on the key, so that further processing still
        // takes place.
        return Unhandled;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<NMLISTVIEW&>(notification).iSubItem);
        return 0;
    case NM_CLICK:
        if (IsMouseOnLink())
            OpenHyperlink(reinterpret_cast<NMITEMACTIVATE&>(notification).iItem);
        return 0;
    case NM_CUSTOMDRAW:
        return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(notification));
    default:
        return Unhandled;
    }
}

bool CIdentifyInfo::OnInitDialog(LPARAM)
{
    EnableUnitsButton();
    SetWindowTextW(Item(IDC_INFO_HELP), HelpText(m_hook.IsGlobe()).c_str());
    m_unitsImage.Reset(LoadImageResource(ResourceInstance(), MAKEINTRESOURCEW(IDB_LOCATION_UNITS), nullptr));
    Send(Item(IDC_INFO_UNITS), BM_SETIMAGE, IMAGE_BITMAP, m_unitsImage.Get());
    CreateList();

    // Measured after CreateList, because List() has no window before it, and before the first
    // Layout, which moves the controls away from their template places.
    m_listTop = RectInParent(List()).top;
    // With a client width of 300 and an edit box ending at 270, the gap is 32. At a width of 400
    // the box then ends at 368.
    m_editGap = ClientRect(Handle()).right - RectInParent(Item(IDC_INFO_LOCATION)).right + Margin;
    m_attachments.Create(Handle());
    Layout();
    UpdateLocationText();
    SetDialogFont(Handle());
    return false;
}

// An embedded window goes with its parent.
void CIdentifyInfo::OnDestroy()
{
    // Forgotten before Clear runs, so that Clear does not destroy the window itself or show the
    // list again.
    m_embedded = nullptr;
    m_tracking = false;
    m_list.Detach();
    m_attachments.SetRow(nullptr);
    m_previousLayer.Reset();
    Clear();
}

void CIdentifyInfo::Layout() const noexcept
{
    // A size message can arrive before the list exists; there is nothing to place then.
    if (!List())
        return;
    const RECT client = ClientRect(Handle());
    RECT body{0, m_listTop, client.right, std::max(client.bottom, m_listTop)};
    if (m_embedded)
        PlaceWindow(m_embedded, body);
    if (HWND strip = m_attachments.Handle(); strip && m_attachments.HasAttachments())
    {
        // The strip keeps its height and takes it from the top of the list. With the list top at
        // 30 and a strip of 40, the list starts at 70. The lower bounds keep a very small pane
        // from giving negative heights.
        body.top += Height(ScreenRect(strip));
        body.bottom = std::max(body.bottom, body.top);
        PlaceWindow(strip, {0, m_listTop, client.right, body.top});
    }
    for (HWND control : {List(), Item(IDC_INFO_HELP)})
    {
        PlaceWindow(control, body);
        InvalidateRect(control, nullptr, TRUE);
    }

    RECT edit = RectInParent(Item(IDC_INFO_LOCATION));
    edit.right = std::max(client.right - m_editGap, edit.left);
    PlaceWindow(Item(IDC_INFO_LOCATION), edit);

    RECT button = RectInParent(Item(IDC_INFO_UNITS));
    // Moves the button without resizing it, so that its right edge stays Margin pixels from the
    // pane's.
    OffsetRect(&button, client.right - Margin - button.right, 0);
    PlaceWindow(Item(IDC_INFO_UNITS), button);
}

bool CIdentifyInfo::ShowOwnWindow()
{
    if (!Handle() || !m_shown.WantsOwnWindow())
        return false;

    // A result may take the focus while it makes its window.
    HWND focus = GetFocus();
    HWND window = Get(m_shown.result, &IIdentifyTarget::get_hWnd);
    // False makes ShowRow fall back to the field list, so a result that fails to make its window
    // still shows its fields.
    if (!IsWindow(window))
        return false;
    // Embedded before it is shown, so that it does not appear first as a separate window on the
    // desktop.
    SetEmbeddedView(window);
    ShowIf(List(), false);
    ShowWindow(window, SW_SHOW);
    if (IsWindow(focus))
        ::SetFocus(focus);
    return true;
}

void CIdentifyInfo::SetEmbeddedView(HWND window) noexcept
{
    m_embedded = window;
    // SetParent does not change these styles itself, so the popup has to be made a child before
    // the call.
    ModifyStyle(window, WS_POPUP | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL | WS_THICKFRAME, WS_CHILD | WS_CLIPCHILDREN);
    ModifyStyle(window, WS_EX_APPWINDOW | WS_EX_STATICEDGE, 0, GWL_EXSTYLE);
    SetParent(window, Handle());
    // Moves and sizes nothing; SWP_FRAMECHANGED makes the window take up its new frame styles.
    // Layout then gives it its place.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

// The result may have destroyed its window already, and the handle may be another window's by now.
void CIdentifyInfo::DestroyEmbeddedView() noexcept
{
    // The member is emptied first, so messages sent during the destruction no longer find the
    // window there.
    if (HWND window = std::exchange(m_embedded, nullptr); IsChild(Handle(), window))
        DestroyWindow(window);
}

} // namespace zuvo
