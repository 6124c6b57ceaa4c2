#include "support/find_ui.h"

#include "resources/find_ids.h"

#include <algorithm>

namespace zuvo::test
{
namespace
{

constexpr int LongestText = 256;

void Notify(HWND window, int id, int code, int column = 0)
{
    NMLISTVIEW notification{};
    notification.hdr = {GetDlgItem(window, id), static_cast<UINT_PTR>(id), static_cast<UINT>(code)};
    notification.iSubItem = column;
    Send(window, WM_NOTIFY, id, &notification);
}

} // namespace

FindUi::FindUi() : m_window(WindowTitled(L"Find"))
{
    ThrowUnless(m_window);
}

HWND FindUi::List() const noexcept
{
    return GetDlgItem(m_window, IDC_FIND_RESULTS);
}

HWND FindUi::Item(int id) const
{
    if (const HWND own = GetDlgItem(m_window, id))
        return own;
    for (const HWND window : AllWindows())
    {
        if (IsChild(m_window, window) && GetDlgCtrlID(window) == id && IsWindowVisible(window))
            return window;
    }
    Throw(E_INVALIDARG);
}

void FindUi::Press(int id) const
{
    const HWND button = Item(id);
    ThrowUnless(IsWindowEnabled(button));
    Send(button, BM_CLICK);
}

std::vector<std::wstring> FindUi::Tabs() const
{
    std::vector<std::wstring> captions;
    wchar_t text[LongestText];
    TCITEMW tab{TCIF_TEXT, 0, 0, text, LongestText, 0, 0};
    for (int i = 0; i < TabCtrl_GetItemCount(Item(IDC_FIND_TABS)); ++i)
    {
        TabCtrl_GetItem(Item(IDC_FIND_TABS), i, &tab);
        captions.emplace_back(text);
    }
    return captions;
}

std::wstring FindUi::CurrentTab() const
{
    return Tabs().at(TabCtrl_GetCurSel(Item(IDC_FIND_TABS)));
}

void FindUi::ChooseTab(std::wstring_view caption) const
{
    const auto tabs = Tabs();
    const auto found = std::ranges::find(tabs, caption);
    ThrowUnless(found != tabs.end(), E_INVALIDARG);
    TabCtrl_SetCurSel(Item(IDC_FIND_TABS), found - tabs.begin());
    Notify(m_window, IDC_FIND_TABS, TCN_SELCHANGE);
}

void FindUi::Search(const std::wstring& text) const
{
    SetWindowTextW(Item(IDC_FEATURES_TEXT), text.c_str());
    Press(IDOK);
}

std::vector<std::wstring> FindUi::Headers() const
{
    std::vector<std::wstring> names;
    wchar_t text[LongestText];
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = LongestText;
    for (int i = 0; i < Header_GetItemCount(ListView_GetHeader(List())); ++i)
    {
        text[0] = L'\0';
        ListView_GetColumn(List(), i, &column);
        names.emplace_back(text);
    }
    return names;
}

std::wstring FindUi::Status() const
{
    return StatusText(WindowOfClass(STATUSCLASSNAMEW, m_window), 1);
}

bool FindUi::IsExpanded() const
{
    return ClientRect(m_window).bottom > RectInParent(List()).top;
}

void FindUi::ClickHeader(int column) const
{
    Notify(m_window, IDC_FIND_RESULTS, LVN_COLUMNCLICK, column);
}

void FindUi::SelectRows(std::initializer_list<int> rows) const
{
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
    for (const int row : rows)
        ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
}

void FindUi::ClickRow(int row, int clicks) const
{
    RECT first{LVIR_BOUNDS, 0, 0, 0};
    ThrowUnless(Send(List(), LVM_GETITEMRECT, 0, &first));
    POINT point{first.left + Height(first), first.top + row * Height(first) + Height(first) / 2};
    ClientToScreen(List(), &point);
    SetCursorPos(point.x, point.y);
    for (int i = 0; i < clicks; ++i)
    {
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    }
    PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 200));
}

void FindUi::OpenMenu() const
{
    Send(m_window, WM_CONTEXTMENU, List(), MAKELPARAM(-1, -1));
}

} // namespace zuvo::test
