/*
 * Keeps the rows of a list view in m_rows, while the control holds their texts and, as item data,
 * the index of each row. Sorting moves only the control's items, so any lookup from a screen
 * position goes through RowOfItem before it touches m_rows. AddRow and Clear change both sides
 * together, which lets Count stand for the number of items as well as rows. Attach has to come
 * first, since the other methods send messages to its window.
 */
#include "find/result_list.h"

#include "find/row_order.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr long DialogUnitsPerBaseUnit = 4;

// Receives the item data of two items, which are row indices, and compares their places in the
// finished order. Ranks run from 0 to the row count less one, so the subtraction cannot overflow.
int CALLBACK CompareRanks(LPARAM firstRow, LPARAM secondRow, LPARAM ranks) noexcept
{
    const int* rankOf = reinterpret_cast<const int*>(ranks);
    return rankOf[firstRow] - rankOf[secondRow];
}

} // namespace

void ResultList::Attach(HWND list) noexcept
{
    m_list = list;
    ListView_SetExtendedListViewStyleEx(m_list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void ResultList::RemoveColumns() const noexcept
{
    // Goes from the last column to the first, so that a deletion does not shift the indices still
    // to come.
    for (int column = Header_GetItemCount(ListView_GetHeader(m_list)); column-- > 0;)
        ListView_DeleteColumn(m_list, column);
    // Wine paints nothing over a header without items, which goes on showing the names it had.
    ModifyStyle(m_list, 0, LVS_NOCOLUMNHEADER);
}

void ResultList::AddColumn(int index, std::wstring name, long width) const noexcept
{
    const long baseUnit = LOWORD(GetDialogBaseUnits());
    const long nameWidth = ListView_GetStringWidth(m_list, name.c_str());
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    // With a base unit of 8 pixels, a width of 60 gives 120 pixels; a name 130 pixels wide raises
    // that to 146.
    column.cx = std::max(width * baseUnit / DialogUnitsPerBaseUnit, nameWidth + 2 * baseUnit);
    column.pszText = name.data();
    ModifyStyle(m_list, LVS_NOCOLUMNHEADER, 0);
    ListView_InsertColumn(m_list, index, &column);
}

void ResultList::AddRow(ComPtr<IUnknown> object, std::vector<std::wstring> cells)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = Count();
    // Count is read before the row is stored, so it is the index the new row will get. Storing
    // first means that an item never refers to a row that is missing; a failed insertion takes the
    // row out again.
    item.lParam = Count();
    Row& row = m_rows.emplace_back(Row{std::move(object), std::move(cells)});
    item.pszText = row.cells.empty() ? nullptr : row.cells.front().data();
    if (ListView_InsertItem(m_list, &item) < 0)
    {
        m_rows.pop_back();
        Throw(E_FAIL);
    }
    for (int column = 1; column < std::ssize(row.cells); ++column)
        ListView_SetItemText(m_list, item.iItem, column, row.cells[column].data());
}

void ResultList::Clear() noexcept
{
    ListView_DeleteAllItems(m_list);

    // A page's object may do anything when it goes, so the list is in order before.
    std::exchange(m_rows, {}).clear();
}

void ResultList::ShowRowsSoFar() const noexcept
{
    SetWindowRedraw(m_list, TRUE);
    InvalidateRect(m_list, nullptr, TRUE);
}

void ResultList::Sort(int column, bool descending) const
{
    std::vector<int> rows;
    std::vector<CellKey> keys;
    keys.reserve(m_rows.size());
    for (int item = 0; item < Count(); ++item)
    {
        // A row with fewer cells than the sorted column counts as empty text there.
        const auto& cells = m_rows.at(rows.emplace_back(RowOfItem(item))).cells;
        keys.emplace_back(column < std::ssize(cells) ? cells[column] : std::wstring());
    }

    // The control gets the finished order, which is strict.
    std::vector<int> ranks(m_rows.size());
    int rank = 0;
    // SortedOrder yields positions on screen, and ranks are kept by row. If the screen shows rows
    // 2, 0, 1 and the order is 1, 2, 0, then rows 0, 1 and 2 get ranks 0, 1 and 2.
    for (const int item : SortedOrder(keys, descending))
        ranks[rows[item]] = rank++;
    ListView_SortItems(m_list, CompareRanks, ranks.data());
}

int ResultList::RowOfItem(int item) const noexcept
{
    LVITEMW data{};
    data.mask = LVIF_PARAM;
    data.iItem = item;
    return item >= 0 && ListView_GetItem(m_list, &data) ? static_cast<int>(data.lParam) : -1;
}

ComPtr<IUnknown> ResultList::ObjectOfItem(int item) const noexcept
{
    const int row = RowOfItem(item);
    return row >= 0 && row < Count() ? m_rows[row].object : nullptr;
}

ComPtr<IUnknown> ResultList::ObjectAt(POINT screen) const noexcept
{
    LVHITTESTINFO hit{};
    hit.pt = screen;
    ScreenToClient(m_list, &hit.pt);
    return ObjectOfItem(ListView_HitTest(m_list, &hit));
}

std::vector<ComPtr<IUnknown>> ResultList::SelectedObjects() const
{
    std::vector<ComPtr<IUnknown>> objects;
    // The search starts after the given item, so -1 includes the first. Rows without an object add
    // a null, which keeps one element for each selected item.
    for (int item = -1; (item = ListView_GetNextItem(m_list, item, LVNI_SELECTED)) >= 0;)
        objects.push_back(ObjectOfItem(item));
    return objects;
}

POINT ResultList::KeyboardMenuPosition() const noexcept
{
    const int first = ListView_GetNextItem(m_list, -1, LVNI_SELECTED);
    const RECT client = ClientRect(m_list);
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    // The menu opens under the first selected row only if that row's bottom edge is visible. In a
    // client area 200 pixels high, a bottom of 54 gives y = 54, and one of 230 gives 0.
    const bool inView = first >= 0 && Send(m_list, LVM_GETITEMRECT, first, &row) && row.bottom >= client.top &&
                        row.bottom <= client.bottom;
    return {0, inView ? row.bottom : 0};
}

} // namespace zuvo
