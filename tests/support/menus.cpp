/*
 * Answers a popup menu while it is open and works combo boxes as a user would. A menu keeps its
 * caller in a modal loop, so a timer set up beforehand finds the menu window from inside that
 * loop, copies the items and posts the keys that choose one or dismiss the menu. The copy stays
 * readable after the menu is gone. The drop-down functions share one lookup of the combo box and
 * need no such preparation.
 */
#include "support/menus.h"

#include "support/ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuvo::test
{
namespace
{

constexpr wchar_t MenuWindowClass[] = L"#32768";
constexpr wchar_t Separator[] = L"-";

// Cuts at the tab before the shortcut and drops access key marks: "&Save\tCtrl+S" gives "Save",
// and "A && B" gives "A & B".
std::wstring PlainText(std::wstring_view caption)
{
    std::wstring text;
    for (std::size_t i = 0; i < caption.size() && caption[i] != L'\t'; ++i)
    {
        // On a mark, the increment moves to the character after it, which is kept even if it is
        // another "&". A mark at the very end adds nothing.
        if (caption[i] != L'&' || ++i < caption.size())
            text += caption[i];
    }
    return text;
}

std::vector<ShownMenuItem> ReadMenu(HMENU menu)
{
    std::vector<ShownMenuItem> items;
    // An item without a submenu passes a null handle to the recursion, which ends it with an empty
    // list.
    for (int position = 0; menu && position < GetMenuItemCount(menu); ++position)
    {
        wchar_t caption[1024] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_STATE | MIIM_SUBMENU | MIIM_BITMAP | MIIM_CHECKMARKS;
        item.dwTypeData = caption;
        item.cch = std::size(caption);
        GetMenuItemInfoW(menu, position, TRUE, &item);
        const bool separator = item.fType & MFT_SEPARATOR;
        // A separator counts as enabled whatever its state says, so Lines shows it as a bare "-".
        items.push_back({separator ? Separator : PlainText(caption), separator || !(item.fState & MFS_DISABLED),
                         (item.fState & MFS_CHECKED) != 0, (item.fState & MFS_DEFAULT) != 0,
                         item.hbmpItem || item.hbmpUnchecked, ReadMenu(item.hSubMenu)});
    }
    return items;
}

void AppendLines(const std::vector<ShownMenuItem>& items, const std::wstring& indent, std::vector<std::wstring>& lines)
{
    for (const ShownMenuItem& item : items)
    {
        lines.push_back(indent + item.text + (item.enabled ? L"" : L" (disabled)") +
                        (item.checked ? L" (checked)" : L"") + (item.isDefault ? L" (default)" : L""));
        AppendLines(item.submenu, indent + L"  ", lines);
    }
}

// Looks for a combo box inside the control, and takes the control itself when there is none.
HWND ComboOf(HWND control)
{
    HWND inside = WindowOfClass(WC_COMBOBOXW, control);
    return inside ? inside : control;
}

} // namespace

// Must be constructed before the code that shows the menu, and must outlive it, because the
// timer's callback works on this object.
MenuAnswer::MenuAnswer(std::initializer_list<std::wstring> path)
    : m_path(path),
      m_timerWindow(CreateWindowW(WC_STATICW, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
{
    m_timer.Start(m_timerWindow, 1, 10, [this] {
        HWND window = WindowOfClass(MenuWindowClass);
        // Without a menu the handle is null, which counts as not visible, so the timer tries
        // again.
        if (!IsWindowVisible(window))
            return;
        // Stopped before anything else, so that one menu is answered once.
        m_timer.Stop();
        m_seen = true;
        m_position = {ScreenRect(window).left, ScreenRect(window).top};
        m_items = ReadMenu(reinterpret_cast<HMENU>(Send(window, MN_GETHMENU)));
        Choose(window);
    });
}

// Turns the path into keys, level by level: Home, one Down for each item above that is no
// separator, then Return, or Right to open a submenu. For "Paste" in "Copy", "-", "Paste" that is
// Home, Down, Return. The path has to end at an item without a submenu, since Right chooses
// nothing.
void MenuAnswer::Choose(HWND menu) const
{
    std::vector<UINT> keys;
    const std::vector<ShownMenuItem>* items = &m_items;
    for (const std::wstring& text : m_path)
    {
        const auto item = std::ranges::find(*items, text, &ShownMenuItem::text);
        if (item == items->end() || !item->enabled)
        {
            ADD_FAILURE() << "The menu has no enabled item " << testing::PrintToString(text);
            // Drops the keys for the levels already found too, so the menu is dismissed instead of
            // being left half open.
            keys.clear();
            break;
        }
        keys.push_back(VK_HOME);
        keys.insert(keys.end(),
                    std::count_if(items->begin(), item, [](const auto& above) { return above.text != Separator; }),
                    VK_DOWN);
        keys.push_back(item->submenu.empty() ? VK_RETURN : VK_RIGHT);
        items = &item->submenu;
    }

    if (keys.empty())
        EndMenu();
    // Posted, not sent, because the menu's modal loop takes its keys from the message queue.
    for (const UINT key : keys)
        PostMessageW(menu, WM_KEYDOWN, key, 0);
}

const ShownMenuItem& MenuAnswer::Item(std::wstring_view text) const
{
    const auto item = std::ranges::find(m_items, text, &ShownMenuItem::text);
    ThrowUnless(item != m_items.end(), E_INVALIDARG);
    return *item;
}

std::vector<std::wstring> MenuAnswer::Lines() const
{
    std::vector<std::wstring> lines;
    AppendLines(m_items, L"", lines);
    return lines;
}

std::vector<std::wstring> DropDownEntries(HWND control)
{
    HWND combo = ComboOf(control);
    std::vector<std::wstring> entries;
    for (int index = 0; index < ComboBox_GetCount(combo); ++index)
    {
        // The length leaves out the terminating null, which lands on the string's own terminator.
        std::wstring& text = entries.emplace_back(ComboBox_GetLBTextLen(combo, index), L'\0');
        ComboBox_GetLBText(combo, index, text.data());
    }
    return entries;
}

std::wstring DropDownChoice(HWND control)
{
    const int index = ComboBox_GetCurSel(ComboOf(control));
    return index == CB_ERR ? std::wstring() : DropDownEntries(control)[index];
}

void ChooseDropDownEntry(HWND control, std::wstring_view text)
{
    HWND combo = ComboOf(control);
    const auto entries = DropDownEntries(combo);
    const auto entry = std::ranges::find(entries, text);
    ThrowUnless(entry != entries.end() && IsWindowEnabled(combo), E_INVALIDARG);
    ComboBox_SetCurSel(combo, entry - entries.begin());
    // CB_SETCURSEL does not notify the parent, so the messages that a user's choice would cause
    // are sent here.
    for (const UINT code : {CBN_SELENDOK, CBN_SELCHANGE})
        Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code), combo);
}

} // namespace zuvo::test
