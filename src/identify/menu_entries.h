// A context menu as a table of what it offers.
#pragma once

#include "platform/popup_menu.h"

#include <functional>

namespace zuvo
{

struct PopupEntry
{
    UINT captionId;
    UINT bitmapId = 0;
    std::function<void()> run;
    bool beginsGroup = false;
    bool present = true;
    bool enabled = true;
    bool checked = false;
    bool isDefault = false;

    // The entry counts as chosen when any item of its submenu is.
    ComPtr<IPopupMenu> submenu = {};
};

// Shows the menu at a client pixel of the owner. Null when it is dismissed, or cannot be made whole.
const PopupEntry* ChooseFrom(std::span<const PopupEntry> entries, HWND owner, POINT at);

} // namespace zuvo
