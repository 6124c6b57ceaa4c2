#include "find/page_support.h"

namespace zuvo
{

HWND OrFallbackWindow(HWND window) noexcept
{
    if (!window)
        window = GetActiveWindow();
    return window ? window : GetDesktopWindow();
}

HWND FirstParentOfPage(IDispatch* hook) noexcept
{
    CHookActions actions;
    actions.putref_Hook(hook);
    return OrFallbackWindow(Get(actions, &CHookActions::get_hWnd));
}

ComPtr<IUnknown> MenuUidFor(const CHookActions& hook, const MenuFamily& family)
{
    return MakeUid(hook.IsDrovik() ? family.documentViewer : hook.IsGlobe() ? family.globe : family.map);
}

void AddToHistory(HWND combo, const std::wstring& text) noexcept
{
    if (const int earlier = ComboBox_FindStringExact(combo, -1, text.c_str()); earlier >= 0)
        ComboBox_DeleteString(combo, earlier);
    if (const int added = ComboBox_AddString(combo, text.c_str()); added >= 0)
        ComboBox_SetCurSel(combo, added);
}

} // namespace zuvo
