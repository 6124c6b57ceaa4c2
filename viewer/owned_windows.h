#pragma once

#include "framework/window.h"

namespace zuvo::viewer
{

// Without a window manager, Wine raises a window over the ones that it owns whenever the focus moves within it, so a
// click on the map would bury the tools' windows. This brings them back; on Windows it does nothing.
class OwnedWindowsKeeper
{
public:
    OwnedWindowsKeeper() noexcept;

    // After each message.
    void Update(HWND owner);

private:
    bool m_needed;
    HWND m_focus = nullptr;
};

} // namespace zuvo::viewer
