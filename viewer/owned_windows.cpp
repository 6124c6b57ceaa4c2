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

    std::vector<HWND> owned;
    for (HWND above = GetWindow(owner, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
    {
        const bool topmost = GetWindowLongW(above, GWL_EXSTYLE) & WS_EX_TOPMOST;
        if (GetWindow(above, GW_OWNER) == owner && IsWindowVisible(above) && !topmost)
            owned.push_back(above);
    }

    // Wine takes them to be on top already, and only a real change of their order reaches the display.
    for (const HWND window : owned)
    {
        for (const HWND place : {HWND_TOPMOST, HWND_NOTOPMOST})
            SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

} // namespace zuvo::viewer
