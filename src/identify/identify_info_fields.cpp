/*
 * Hides, shows, selects, sorts and copies the rows of the fields list, on keys, column clicks and
 * the context menu. Visibility and state bits are kept by label in the states that ShownStates
 * returns, so they outlast a refill of the list. Hiding deletes rows from the list directly, while
 * showing them again takes a complete refill. Sorting moves the list's items and leaves m_rows
 * alone, because the items refer to it by index.
 */
#include "identify/identify_info.h"
#include "identify/menu_entries.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr wchar_t SortFieldsValue[] = L"SortFieldsState";
constexpr wchar_t SortFieldsSetting[] = L"IdentifySortFields";
constexpr int Ascending = 1;
constexpr int EveryRow = -1;

std::optional<RECT> RowBounds(HWND list, int row) noexcept
{
    // LVM_GETITEMRECT reads from the left member which part of the item is wanted, then overwrites
    // the whole rectangle.
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    return Send(list, LVM_GETITEMRECT, row, &bounds) ? std::optional(bounds) : std::nullopt;
}

} // namespace

void CIdentifyInfo::SaveFieldStates()
{
    TableFieldStates* states = ShownStates();
    // Works by label, so the present sort order does not matter. Hidden fields have no row here
    // and keep the bits they had.
    for (int row = 0; states && row < RowCount(); ++row)
        (*states)[RowAt(row)->label].stateBits = StateOf(row);
}

HRESULT CIdentifyInfo::HideSelectedFields()
{
    const int selected = SelectedCount();
    if (selected < 1)
        return S_FALSE;
    TableFieldStates* states = ShownStates();
    if (!states)
        return E_FAIL;

    const RedrawOff quiet(List());
    int firstHidden = 0;
    // Backwards, because a deletion renumbers the rows below it. With rows 1 and 3 selected, row 3
    // goes first and row 1 still has its number; firstHidden ends as 1, the topmost one.
    for (int row = RowCount() - 1; row >= 0; --row)
    {
        if (!IsSelected(row))
            continue;
        (*states)[RowAt(row)->label].visible = false;
        Send(List(), LVM_DELETEITEM, row);
        firstHidden = row;
    }
    // After a single row is hidden, the row that moved into its place takes over the state. If the
    // last of five rows was hidden, min(4, 3) gives row 3, the new last one. After several, the
    // first row takes it.
    if (RowCount() > 0)
        SetState(selected > 1 ? 0 : std::min(firstHidden, RowCount() - 1), RememberedBits);
    return S_OK;
}

HRESULT CIdentifyInfo::ShowAllFields()
{
    TableFieldStates* states = ShownStates();
    if (!states)
        return E_FAIL;
    for (auto& [label, state] : *states)
        state.visible = true;
    // Must come before the refill, which deletes the items that hold the selection and focus;
    // InsertFieldRow then gives the saved bits back. The visible flags have to be set by then too,
    // as hidden fields are left out.
    SaveFieldStates();
    FillFieldList();
    EnsureFocusedVisible();
    AutoSizeColumns();
    return S_OK;
}

HRESULT CIdentifyInfo::SelectAllFields() const noexcept
{
    if (RowCount() == 0)
        return S_FALSE;
    SetState(EveryRow, LVIS_SELECTED, LVIS_SELECTED);
    // The index -1 reaches all items at once, but just one item can have the focus, so that needs
    // a call of its own.
    SetState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    return S_OK;
}

void CIdentifyInfo::InvertSelection() const noexcept
{
    UINT next = LVIS_SELECTED | LVIS_FOCUSED;
    // The exchange gives the focus to the first newly selected row alone. With row 0 selected out
    // of three, row 0 gets no bits, row 1 selection and focus, row 2 selection only.
    for (int row = 0; row < RowCount(); ++row)
        SetState(row, IsSelected(row) ? 0 : std::exchange(next, LVIS_SELECTED));
}

void CIdentifyInfo::EnsureFocusedVisible() const noexcept
{
    if (!List())
        return;
    int row = ListView_GetNextItem(List(), NoRow, LVNI_FOCUSED);
    // Without a focused row, the first selected one is brought into view instead.
    if (row == NoRow)
        row = ListView_GetNextItem(List(), NoRow, LVNI_SELECTED);
    if (row != NoRow)
        Send(List(), LVM_ENSUREVISIBLE, row, TRUE);
    UpdateWindow(List());
}

void CIdentifyInfo::AutoSizeColumns() const noexcept
{
    Send(List(), LVM_SETCOLUMNWIDTH, FieldColumn, LVSCW_AUTOSIZE);
    // On the last column this width also fills what is left of the list.
    Send(List(), LVM_SETCOLUMNWIDTH, ValueColumn, LVSCW_AUTOSIZE_USEHEADER);
}

// The host, or the window of another tool, may have switched the sorting since the last row.
void CIdentifyInfo::FollowSortSetting() noexcept
{
    // Sorting goes off when both switches are off. If either is on, a sort column already chosen
    // stays, so a sort by value is not reset to the field names.
    if (!ReadIdentifySwitch(SortFieldsValue, false) && !m_hook.get_BoolSetting(SortFieldsSetting))
        m_sortColumn = NoColumn;
    else if (m_sortColumn == NoColumn)
    {
        m_sortColumn = FieldColumn;
        m_sortDirection = Ascending;
    }
}

void CIdentifyInfo::SetSorting(int column, int direction) noexcept
{
    m_sortColumn = column;
    m_sortDirection = direction;
    // Both switches are written, since FollowSortSetting keeps sorting on as long as one of them
    // is set.
    WriteIdentifySwitch(SortFieldsValue, column != NoColumn);
    m_hook.put_BoolSetting(SortFieldsSetting, column != NoColumn);
    SortFields();
}

void CIdentifyInfo::SortFields() const noexcept
{
    // The list passes CompareRows the lParam of two items, which are their indexes in m_rows.
    // Reordering m_rows itself would make the items point at the wrong rows.
    Send(List(), LVM_SORTITEMS, this, &CompareRows);
}

// As texts, numbers too. Equal rows, and all rows without a sort column, stand in the order of the fill.
int CALLBACK CIdentifyInfo::CompareRows(LPARAM a, LPARAM b, LPARAM pane) noexcept
{
    const auto& self = *reinterpret_cast<const CIdentifyInfo*>(pane);
    const auto text = self.m_sortColumn == FieldColumn ? &FieldRow::label : &FieldRow::text;
    const int order =
        self.m_sortColumn == NoColumn ? 0 : _wcsicmp((self.m_rows[a].*text).c_str(), (self.m_rows[b].*text).c_str());
    // The direction is applied to unequal texts only, so equal rows keep the order of the fill in
    // a descending sort as well. Ascending, "10" comes before "9", because the characters decide.
    return order != 0 ? order * self.m_sortDirection : static_cast<int>(a - b);
}

void CIdentifyInfo::OnColumnClick(int column) noexcept
{
    // A click on the column already sorted turns 1 into -1 and back; a click on the other one
    // starts at 1.
    SetSorting(column, column == m_sortColumn ? -m_sortDirection : Ascending);
}

void CIdentifyInfo::OnListKeyDown(WORD key)
{
    if (!m_shown.layer)
        return;

    // The codes of the small letters are keys of the numeric keypad.
    const auto isShortcut = [&](wchar_t letter) {
        return IsControlHeld() && (key == letter || key == towlower(letter));
    };
    if (key == VK_BACK || key == VK_DELETE)
        HideSelectedFields();
    else if (key == VK_INSERT)
        ShowAllFields();
    else if (isShortcut(L'A'))
        SelectAllFields();
    else if (isShortcut(L'C'))
        CopySelectedFields();
    else if (isShortcut(L'I'))
        InvertSelection();
}

void CIdentifyInfo::OnContextMenu(POINT screen)
{
    Cell cell{ListView_GetNextItem(List(), NoRow, LVNI_FOCUSED), ValueColumn};
    POINT at = screen;
    // From the keyboard the menu belongs to the focused row and its value; from the mouse, to the
    // cell under the pointer.
    if (IsKeyboardPoint(screen))
        at = MenuPointUnder(List(), RowBounds(List(), cell.row));
    else
    {
        ScreenToClient(List(), &at);
        cell = CellAt(at);
    }

    // A copy, because messages handled while the menu is open can refill m_rows, and text refers
    // into this row until the chosen entry has run. Without a row the text is empty, which
    // disables the copy entry.
    const FieldRow row = RowAt(cell.row) ? *RowAt(cell.row) : FieldRow{};
    const std::wstring& text = cell.column == FieldColumn ? row.label : row.text;
    const TableFieldStates* states = ShownStates();
    const bool sorted = ReadIdentifySwitch(SortFieldsValue, false);
    const PopupEntry entries[] = {
        {.captionId = IDS_FIELDS_COPY, .run = [&] { CopyToClipboard(text); }, .enabled = !text.empty()},
        {.captionId = IDS_FIELDS_COPY_SELECTED, .run = [&] { CopySelectedFields(); }},
        {.captionId = IDS_FIELDS_HIDE,
         .run = [&] { HideSelectedFields(); },
         .beginsGroup = true,
         .enabled = SelectedCount() > 0},
        {.captionId = IDS_FIELDS_UNHIDE,
         .run = [&] { ShowAllFields(); },
         .enabled = states && !AllFieldsVisible(*states)},
        {.captionId = IDS_FIELDS_SORT,
         .run = [&] { SetSorting(sorted ? NoColumn : FieldColumn, Ascending); },
         .beginsGroup = true,
         .checked = sorted},
        {.captionId = IDS_FIELDS_SELECT_ALL, .run = [&] { SelectAllFields(); }, .beginsGroup = true},
        {.captionId = IDS_FIELDS_INVERT, .run = [&] { InvertSelection(); }},
        {.captionId = IDS_FIELDS_VIEW_HYPERLINK,
         .run = [&] { OpenHyperlink(cell.row); },
         .beginsGroup = true,
         .enabled = row.isHyperlink,
         .isDefault = row.isHyperlink},
        {.captionId = IDS_FIELDS_VIEW_RASTER,
         .run = [&] { OpenHyperlink(cell.row); },
         .enabled = row.isRaster,
         .isDefault = row.isRaster},
    };

    // The host's messages are delivered while the menu is open, and may release the tool.
    const Lifetime::Watch alive(ObjectLifetime());
    if (const PopupEntry* chosen = ChooseFrom(entries, List(), at); alive && chosen)
        chosen->run();
}

} // namespace zuvo
