/*
 * Creates the two-column list of fields, fills it and draws it. FillFieldList gets the rows,
 * InsertFieldRow keeps the visible ones in m_rows and gives each list item its index there, and
 * RowAt follows that index back. Sorting and hiding therefore change the list without touching
 * m_rows. Highlights and link icons are added through custom draw, which OnListMessage restricts
 * while the user scrolls sideways or drags a column.
 */
#include "identify/identify_info.h"
#include "resources/common_ids.h"
#include "resources/identify_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{
namespace
{

constexpr int IconSize = 16;
constexpr int HyperlinkIcon = 0;
constexpr int RasterIcon = 1;
constexpr COLORREF HighlightColor = RGB(255, 255, 180);

void InsertColumn(HWND list, int index, UINT textId)
{
    // The column structure wants a writable buffer, so the text is held here until the message has
    // been handled.
    std::wstring text = ResourceText(textId);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.pszText = text.data();
    Send(list, LVM_INSERTCOLUMNW, index, &column);
}

} // namespace

void CIdentifyInfo::CreateList()
{
    ThrowUnless(
        m_list.Attach(Item(IDC_INFO_FIELDS), [this](const Message& message) { return OnListMessage(message); }));
    if (ZUVOLocale::IsRightToLeftUI())
        ModifyStyle(List(), 0, WS_EX_RTLREADING, GWL_EXSTYLE);
    Send(List(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    InsertColumn(List(), FieldColumn, IDS_COLUMN_FIELD);
    InsertColumn(List(), ValueColumn, IDS_COLUMN_VALUE);

    m_linkIcons.Reset(ImageList_Create(IconSize, IconSize, ILC_COLOR32 | ILC_MASK, 2, 0));
    // The order decides the places in the image list: the hyperlink icon becomes 0 and the raster
    // icon 1, as HyperlinkIcon and RasterIcon expect.
    for (const UINT id : {IDI_HYPERLINK_VALUE, IDI_RASTER_VALUE})
    {
        const UniqueIcon icon(LoadIconMirroringIfRightToLeftUI(ResourceInstance(), id, IconSize, IconSize));
        ImageList_AddIcon(m_linkIcons, icon);
    }
}

void CIdentifyInfo::FillFieldList()
{
    const RedrawOff quiet(List());
    Send(List(), LVM_DELETEALLITEMS);
    // Cleared after the list, whose items hold indexes into m_rows.
    m_rows.clear();

    auto rows = FieldRowsOf(
        m_shown, {Get(m_hook, &CHookHelper::get_HyperlinkBase), m_rasterViewerAllowed, m_itemView != nullptr});
    TableFieldStates* states = m_fieldMemory.AddTableFieldStates(m_shown.LayerOrTable());
    for (FieldRow& row : rows)
        InsertFieldRow(std::move(row), states);
    // Sorted once all rows are in, because InsertFieldRow appends each at the end.
    SortFields();
    MarkHyperlinkValue();
}

void CIdentifyInfo::InsertFieldRow(FieldRow row, TableFieldStates* states)
{
    const FieldState state = states ? (*states)[row.label] : FieldState();
    // A hidden field enters neither the list nor m_rows, so showing it again needs a new fill.
    if (!state.visible)
        return;

    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = RowCount();
    // The index the row is about to get, so it must be read before emplace_back. The third row
    // kept gets 2, and holds on to it wherever the sort puts the item.
    item.lParam = std::ssize(m_rows);
    item.state = state.stateBits;
    item.stateMask = RememberedBits;
    // The texts come from the kept row, as the parameter has been moved from. The list copies
    // them, so a later growth of m_rows does no harm to items already inserted.
    FieldRow& kept = m_rows.emplace_back(std::move(row));
    item.pszText = kept.label.data();
    const LRESULT inserted = Send(List(), LVM_INSERTITEMW, 0, &item);

    item.iSubItem = ValueColumn;
    item.pszText = kept.text.data();
    Send(List(), LVM_SETITEMTEXTW, inserted, &item);
}

UINT CIdentifyInfo::StateOf(int row) const noexcept
{
    return static_cast<UINT>(Send(List(), LVM_GETITEMSTATE, row, RememberedBits));
}

void CIdentifyInfo::SetState(int row, UINT bits, UINT mask) const noexcept
{
    ListView_SetItemState(List(), row, bits, mask);
}

const FieldRow* CIdentifyInfo::RowAt(int row) const noexcept
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // Goes through lParam because the list's row number and the index in m_rows differ after a
    // sort or a deletion. A row number outside the list, such as -1, gives null. The pointer holds
    // until the next fill.
    return Send(List(), LVM_GETITEMW, 0, &item) ? &m_rows[item.lParam] : nullptr;
}

CIdentifyInfo::Cell CIdentifyInfo::CellAt(POINT client) const noexcept
{
    LVHITTESTINFO hit{};
    hit.pt = client;
    Send(List(), LVM_SUBITEMHITTEST, 0, &hit);
    // Away from the rows the hit test gives item -1, for which RowAt returns null.
    return {hit.iItem, hit.iSubItem < 0 ? ValueColumn : hit.iSubItem, (hit.flags & LVHT_ONITEMLABEL) != 0};
}

bool CIdentifyInfo::IsMouseOnLink() const noexcept
{
    const Cell cell = CellAt(MessagePointIn(List()));
    const FieldRow* row = RowAt(cell.row);
    return row && row->IsLink() && cell.onLabel && cell.column == ValueColumn;
}

// The list is painted anew when a drag starts and when it ends, and goes on with the message as usual.
Reply CIdentifyInfo::OnListMessage(const Message& message) noexcept
{
    // The header is a child of the list and sends its notifications there, which is why they are
    // caught here.
    const UINT code = message.id == WM_NOTIFY ? message.Data<NMHDR>().code : 0;
    bool tracking = m_tracking;
    if (message.id == WM_HSCROLL)
        tracking = LOWORD(message.wParam) != SB_ENDSCROLL;
    else if (code == HDN_BEGINTRACKW || code == HDN_ENDTRACKW)
        tracking = code == HDN_BEGINTRACKW;

    // Stores the new state and compares it with the old one, so the many scroll messages within
    // one drag cause a single repaint.
    if (std::exchange(m_tracking, tracking) != tracking)
        InvalidateRect(List(), nullptr, TRUE);
    return Unhandled;
}

LRESULT CIdentifyInfo::OnCustomDraw(NMLVCUSTOMDRAW& draw) const noexcept
{
    // Each stage has to ask for the next: the list for its items, an item for its cells, a cell
    // for a call after painting. Without any one of these answers the icon would not be drawn.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    const FieldRow* row = RowAt(static_cast<int>(draw.nmcd.dwItemSpec));
    if (!row)
        return CDRF_DODEFAULT;

    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_ITEMPREPAINT:
        if (row->isHighlighted)
            draw.clrTextBk = HighlightColor;
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // During a drag no call after painting is requested, so the icons are absent until the
        // repaint at its end.
        return m_tracking ? CDRF_DODEFAULT : CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM:
        if (draw.iSubItem == ValueColumn && row->IsLink())
            DrawLinkIcon(draw, *row);
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

// At the right end of the cell, or of as much of it as is in sight.
void CIdentifyInfo::DrawLinkIcon(const NMLVCUSTOMDRAW& draw, const FieldRow& row) const noexcept
{
    // LVM_GETSUBITEMRECT takes the part wanted in left and the column in top.
    RECT cell{LVIR_BOUNDS, ValueColumn, 0, 0};
    Send(List(), LVM_GETSUBITEMRECT, draw.nmcd.dwItemSpec, &cell);
    const long edge = ClientRect(List()).right;
    // In a client area 300 wide, a cell from 200 to 400 gets its icon at 284, against the visible
    // edge. A cell from 290 to 400 shows less than an icon's width, so the icon stays at 384, out
    // of sight.
    const long right = cell.right > edge && cell.left + IconSize < edge ? edge : cell.right;
    ImageList_DrawEx(m_linkIcons, row.isHyperlink ? HyperlinkIcon : RasterIcon, draw.nmcd.hdc, right - IconSize,
                     cell.top, IconSize, IconSize, draw.clrTextBk, CLR_DEFAULT, ILD_NORMAL);
}

} // namespace zuvo
