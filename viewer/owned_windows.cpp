#include "owned_windows.h"

#include <vector>

namespace zuvo::viewer
{

OwnedWindowsKeeper::OwnedWindowsKeeper() noexcept
    : m_needed(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr)
{
}

void OwnedWindowsKeeper::Update(HWND owner)
{
    const HWND focus = GetFocus();
    if (!m_needed || std::exchange(m_focus, focus) == focus || !owner || GetAncestor(focus, GA_ROOT) != owner)
        return;

    // From the bottom up, for a click while a tool window shows a tip can leave that window below its owner.
    std::vector<HWND> owned;
    for (HWND window = GetWindow(owner, GW_HWNDLAST); window; window = GetWindow(window, GW_HWNDPREV))
    {
        const bool topmost = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        if (GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window) && !topmost)
            owned.push_back(window);
    }

    // Wine takes them to be on top already, and only a real change of their order reaches the display.
    for (const HWND window : owned)
    {
        for (const HWND place : {HWND_TOPMOST, HWND_NOTOPMOST})
            SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

} // namespace zuvo::viewer
