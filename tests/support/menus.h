// Reading and using popup menus and drop-downs that are really shown.
#pragma once

#include "framework/window.h"

#include <string>
#include <vector>

namespace zuvo::test
{

struct ShownMenuItem
{
    std::wstring text; // without the access key's mark and the shortcut; "-" for a separator
    bool enabled = true;
    bool checked = false;
    bool isDefault = false;
    bool hasImage = false;
    std::vector<ShownMenuItem> submenu;
};

// Reads the next popup menu that this thread shows, and chooses an item with the keyboard:
//     const MenuAnswer menu({L"Hyperlinks", L"plan.pdf"});
// Without a path it dismisses the menu. An item that is missing or disabled fails the test.
class MenuAnswer : NonCopyable
{
public:
    explicit MenuAnswer(std::initializer_list<std::wstring> path = {});

    bool Seen() const noexcept { return m_seen; }

    // The top left corner, on the screen.
    POINT Position() const noexcept { return m_position; }

    // Throws when the menu itself has no such item.
    const ShownMenuItem& Item(std::wstring_view text) const;

    // One for each item, as in "Copy", "Paste (disabled)", "Sort (checked)", "Open (default)" and "-". A submenu's
    // lines follow its own, indented by two blanks.
    std::vector<std::wstring> Lines() const;

private:
    void Choose(HWND menu) const;

    std::vector<std::wstring> m_path;
    std::vector<ShownMenuItem> m_items;
    POINT m_position{};
    bool m_seen = false;
    UniqueWindow m_timerWindow;
    Timer m_timer;
};

// Each takes a combo box or a layer drop-down.
std::vector<std::wstring> DropDownEntries(HWND control);
std::wstring DropDownChoice(HWND control);

// As a user would, with the notification. Throws when there is no such entry or the control is disabled.
void ChooseDropDownEntry(HWND control, std::wstring_view text);

} // namespace zuvo::test
