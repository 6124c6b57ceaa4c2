/*
 * Lets the user add, edit, remove and try out the links of one feature. OnInitDialog copies the
 * stored links into m_rows and the list control, and the commands then change those two in
 * parallel, so that a list index is also an index into m_rows. OnOK replaces the feature's stored
 * links with the rows; closing in another way leaves the layer as it was. Selection changes come
 * back as notifications and end in UpdateButtons, which derives the state of the controls from the
 * selected row.
 */
#include "hyperlink/hyperlink_manager_dialog.h"

#include "hyperlink/add_hyperlink_dialog.h"
#include "hyperlink/layer_links.h"
#include "platform/field_settings.h"
#include "resources/common_ids.h"
#include "resources/hyperlink_ids.h"

#include <algorithm>

namespace zuvo
{

CHyperlinkManagerDialog::CHyperlinkManagerDialog(const CHookHelper& hook, IFeature* feature,
                                                 IFeatureLayerInfo* layer) noexcept
    : CBaseDlg(IDD_MANAGE_HYPERLINKS), m_hook(hook), m_feature(feature), m_layer(layer)
{
}

bool CHyperlinkManagerDialog::OnInitDialog(LPARAM)
{
    using enum CDialogResize::Follow;
    SetDialogFont(Handle());
    m_resize.Start(Handle(), CDialogResize::Frame::Sizable,
                   {{IDC_LINKS_LIST, SizeX | SizeY},
                    {IDC_LINKS_TYPE, MoveY},
                    {IDOK, MoveX},
                    {IDCANCEL, MoveX},
                    {IDC_LINKS_JUMP, MoveX | MoveY},
                    {IDC_LINKS_REMOVE, MoveX | MoveY},
                    {IDC_LINKS_REMOVE_ALL, MoveX | MoveY},
                    {IDC_LINKS_ADD, MoveX | MoveY},
                    {IDC_LINKS_FEATURE, SizeX},
                    {IDC_LINKS_LAYER, SizeX}});
    // Without a layer or feature the list stays empty, and m_hasIds stays false, which keeps the
    // add, remove and jump buttons disabled.
    if (!m_layer || !m_feature)
    {
        UpdateButtons();
        return false;
    }

    // Links refer to their feature by object ID, so a table without an ID field cannot take new
    // ones.
    m_hasIds = !Get(Get(m_layer, &IFeatureLayerInfo::get_FeatureTable), &ITable::get_ObjectIdField).empty();
    SetWindowTextW(Item(IDC_LINKS_LAYER), Get(m_layer, &ILayer::get_Name).c_str());
    SetWindowTextW(Item(IDC_LINKS_FEATURE), FeatureLabel().c_str());

    std::wstring heading = ResourceText(IDS_COLUMN_NAME);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    // LVCOLUMNW wants a writable pointer, hence the local string instead of a temporary.
    column.pszText = heading.data();
    ListView_InsertColumn(List(), 0, &column);
    ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);

    for (const auto& link : StoredLinksOf(m_layer, ObjectIdOf(m_feature)))
        AppendRow(link);
    AutoSizeColumn();
    SelectRow(0);
    UpdateButtons();
    SetFocus(List());
    return true;
}

// Prefers the layer's own display text for the feature. If that is empty, it falls back to the
// value of the display field, and to an empty label when that value is not a string.
std::wstring CHyperlinkManagerDialog::FeatureLabel() const
{
    const std::wstring text = Get(As<IRowDisplayText>(m_layer), &IRowDisplayText::GetDisplayText, m_feature);
    Bstr name;
    if (!text.empty() || FAILED(ExpressionHelper::GetDisplayField(m_layer, name.Put())))
        return text;
    const auto fields = Get(Get(m_layer, &IFeatureLayerInfo::get_FeatureTable), &ITable::get_Fields);
    const Variant value = Get(m_feature, &IRow::get_Value, FieldIndexIn(fields, name.Text()));
    return std::wstring(value.vt == VT_BSTR ? TextOf(value.bstrVal) : L"");
}

Reply CHyperlinkManagerDialog::ProcessWindowMessage(const Message& message)
{
    // The rows hold references to the links, and the window's end is the last message at which the
    // dialog can let go of them on its own.
    if (message.id == WM_DESTROY)
        ReleaseListItems();
    // The resizer runs first, so that on WM_SIZE the list already has its new width when the
    // column is fitted to it.
    const Reply reply = m_resize.Process(message);
    if (message.id == WM_SIZE && List())
        AutoSizeColumn(); // the selection spans the list's width
    return reply ? reply : CBaseDlg::ProcessWindowMessage(message);
}

Reply CHyperlinkManagerDialog::OnCommand(int id, UINT code)
{
    // The list's label editor has the identifier of OK, and its notifications reach the dialog.
    if (code != BN_CLICKED)
        return Unhandled;
    if (id == IDCANCEL)
        return OnCloseCmd(*this);
    if (id == IDOK)
        OnOK();
    else if (id == IDC_LINKS_JUMP)
        JumpToSelected();
    else if (id == IDC_LINKS_REMOVE)
        OnRemove();
    else if (id == IDC_LINKS_REMOVE_ALL)
        OnRemoveAll();
    else if (id == IDC_LINKS_ADD)
        OnAddNew();
    else
        return Unhandled;
    return 0;
}

Reply CHyperlinkManagerDialog::OnNotify(NMHDR& notification)
{
    if (notification.idFrom != IDC_LINKS_LIST)
        return Unhandled;
    switch (notification.code)
    {
    case NM_DBLCLK:
        JumpToSelected();
        return 0;
    case LVN_ITEMCHANGED:
        UpdateButtons();
        return 0;
    case LVN_BEGINLABELEDITW:
        OnBeginLabelEdit(reinterpret_cast<NMLVDISPINFOW&>(notification).item);
        // FALSE lets the editing begin; TRUE would forbid it.
        return FALSE;
    case LVN_ENDLABELEDITW:
        // TRUE makes the list take over the edited text, FALSE makes it restore the old one.
        return OnEndLabelEdit(reinterpret_cast<NMLVDISPINFOW&>(notification).item);
    default:
        return Unhandled;
    }
}

void CHyperlinkManagerDialog::OnOK() const
{
    if (const auto stored = As<IStoredLinks>(m_layer); stored && m_feature)
    {
        const long featureId = ObjectIdOf(m_feature);
        // Runs backwards because a removal shifts the later links down: after removing link 1 of 0
        // to 3, the old link 2 sits at index 1, and a forward loop would step over it.
        for (long i = Get(stored, &IStoredLinks::get_LinkCount) - 1; i >= 0; --i)
        {
            if (IsLinkOf(Get(stored, &IStoredLinks::get_Link, i), featureId))
                stored->RemoveLink(i);
        }
        for (const Row& row : m_rows)
        {
            // A row without text is not written back, so a stored link with an empty text
            // disappears on OK.
            if (row.text.empty())
                continue;
            // Edits stay in the row's text until here, so the link objects themselves are
            // unchanged if the user cancels.
            row.link->put_Text(Bstr(row.text).Get());
            stored->AddLink(row.link);
        }
    }
    End(IDOK);
}

void CHyperlinkManagerDialog::OnAddNew()
{
    // Null when the user gives no link; the rows then stay as they are.
    if (const auto link = AskForHyperlink(ObjectIdOf(m_feature)))
    {
        AppendRow(link);
        AutoSizeColumn();
        SelectRow(static_cast<int>(m_rows.size()) - 1);
    }
    SetFocus(List());
}

void CHyperlinkManagerDialog::OnRemove()
{
    const int row = GetSelectedRow();
    if (!IsRow(row))
        return;
    // The row goes before the list item, so that a notification sent during the deletion already
    // finds the shorter m_rows.
    m_rows.erase(m_rows.begin() + row);
    ListView_DeleteItem(List(), row);
    AutoSizeColumn();
    // The same index now means the row that followed. After removing the last of three rows, index
    // 2 is clamped to 1.
    SelectRow(row);
    SetFocus(List());
    // Needed when the last row has gone: SelectRow then does nothing and causes no notification
    // that would disable the buttons.
    UpdateButtons();
}

void CHyperlinkManagerDialog::OnRemoveAll()
{
    m_rows.clear();
    ListView_DeleteAllItems(List());
    AutoSizeColumn();
    SetFocus(List()); // the button that has the focus is about to be disabled
    UpdateButtons();
}

// By itself the list edits no more than the first 259 characters.
// The links go with the window, not with this object, which the caller may keep.
void CHyperlinkManagerDialog::ReleaseListItems() noexcept
{
    m_rows.clear();
}

void CHyperlinkManagerDialog::OnBeginLabelEdit(const LVITEMW& item) const
{
    const HWND editor = ListView_GetEditControl(List());
    // A limit of 0 lifts the edit control's limit to its maximum.
    Edit_LimitText(editor, 0);
    // The editor opens with the list's shortened text; without this a long link would lose its end
    // once the edit is accepted.
    if (IsRow(item.iItem))
        SetWindowTextW(editor, m_rows[item.iItem].text.c_str());
}

bool CHyperlinkManagerDialog::OnEndLabelEdit(const LVITEMW& item)
{
    // The text is null when the user cancels the edit. An empty entry is refused in the same way,
    // and the old text stays.
    if (TextOf(item.pszText).empty() || !IsRow(item.iItem))
        return false;
    m_rows[item.iItem].text = item.pszText;
    AutoSizeColumn();
    return true;
}

void CHyperlinkManagerDialog::JumpToSelected() const
{
    const int row = GetSelectedRow();
    if (!IsRow(row))
        return;
    const LinkType type = Get(m_rows[row].link, &IFeatureLink::get_Type);
    // Builds a temporary link from the text as it now reads, so an edit can be tried before OK
    // while the row's own link keeps its stored text.
    if (const auto asEdited = MakeLink(ObjectIdOf(m_feature), m_rows[row].text, type))
        LaunchHyperlink(m_hook, {nullptr, m_layer, asEdited});
    SetFocus(List());
}

void CHyperlinkManagerDialog::AppendRow(IFeatureLink* link)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // Taken before the push: with two rows present the new one gets index 2, at the end of both
    // the list and m_rows.
    item.iItem = static_cast<int>(m_rows.size());
    m_rows.push_back({link, Get(link, &IFeatureLink::get_Text)});
    // The list copies the text during the insertion, so it does not matter that the pointer goes
    // stale when m_rows grows or the text is edited.
    item.pszText = m_rows.back().text.data();
    ListView_InsertItem(List(), &item);
}

int CHyperlinkManagerDialog::GetSelectedRow() const noexcept
{
    // The search from -1 starts at the first item, and -1 is also the answer when nothing is
    // selected, which IsRow rejects.
    return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

// The list takes the selection from the row that had it.
void CHyperlinkManagerDialog::SelectRow(int row) const noexcept
{
    constexpr UINT Chosen = LVIS_SELECTED | LVIS_FOCUSED;
    // Clamps to the last row; with no rows this gives -1, and nothing is selected.
    row = std::min(row, static_cast<int>(m_rows.size()) - 1);
    if (row < 0)
        return;
    ListView_SetItemState(List(), row, Chosen, Chosen);
    ListView_EnsureVisible(List(), row, FALSE);
}

// Makes the column as wide as the list, or wider if a text needs it, which brings the horizontal
// scroll bar. In a list 400 pixels wide, a longest text of 480 gives 490 with the margin; texts of
// up to 390 leave it at 400.
void CHyperlinkManagerDialog::AutoSizeColumn() const noexcept
{
    constexpr int TextMargin = 10;
    constexpr int WidestColumn = SHRT_MAX;       // the message carries 16 bits
    constexpr std::size_t ShownCharacters = 259; // the list draws no more of a row, though it edits the whole text
    int width = Width(ClientRect(List()));
    for (const Row& row : m_rows)
    {
        const std::wstring shown = row.text.substr(0, ShownCharacters);
        width = std::max(width, ListView_GetStringWidth(List(), shown.c_str()) + TextMargin);
    }
    ListView_SetColumnWidth(List(), 0, std::min(width, WidestColumn));
}

// Has to run after each change of the selection or of the rows. Removing all depends on there
// being rows, while removing one or jumping needs a selected row and a table with IDs.
void CHyperlinkManagerDialog::UpdateButtons() const
{
    const int row = GetSelectedRow();
    const bool rowCommands = m_hasIds && IsRow(row);
    if (rowCommands)
    {
        // Stays inside the test, for without a valid row the index would reach outside m_rows.
        const bool isDocument = Get(m_rows[row].link, &IFeatureLink::get_Type) == LinkType::Document;
        SetWindowTextW(Item(IDC_LINKS_TYPE),
                       ResourceText(isDocument ? IDS_LINK_TYPE_DOCUMENT : IDS_LINK_TYPE_URL).c_str());
    }
    ShowIf(Item(IDC_LINKS_TYPE), rowCommands);
    EnableWindow(Item(IDC_LINKS_ADD), m_hasIds);
    EnableWindow(Item(IDC_LINKS_REMOVE), rowCommands);
    EnableWindow(Item(IDC_LINKS_JUMP), rowCommands);
    EnableWindow(Item(IDC_LINKS_REMOVE_ALL), !m_rows.empty());
}

HWND CHyperlinkManagerDialog::List() const noexcept
{
    return Item(IDC_LINKS_LIST);
}

} // namespace zuvo
