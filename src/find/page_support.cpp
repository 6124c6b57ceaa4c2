/*
 * Gives find pages their themed background, a parent window, the menu that suits their host and a
 * combo box history. Apart from the library handles kept by ThemeFunction it holds no state, and a
 * missing theme function simply leaves a page without the texture.
 */
#include "find/page_support.h"

#include <uxtheme.h>

#include <algorithm>

namespace zuvo
{
namespace
{

// Null when the library or the function is missing, so callers test the result before calling it.
// The name is looked up again at each call.
template <class Function> Function* ThemeFunction(const char* name) noexcept
{
    // Never freed: the only place for that would be under the loader's lock.
    static const HMODULE library = LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

} // namespace

bool HasDialogTexture(HWND page) noexcept
{
    auto* const isEnabled = ThemeFunction<decltype(IsThemeDialogTextureEnabled)>("IsThemeDialogTextureEnabled");
    return isEnabled && isEnabled(page);
}

void GiveTabTexture(HWND page) noexcept
{
    if (auto* const enable = ThemeFunction<decltype(EnableThemeDialogTexture)>("EnableThemeDialogTexture"))
        enable(page, ETDT_ENABLETAB);
}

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
    // The order matters: a hook that answers yes to both questions gets the document viewer's
    // menu.
    return MakeUid(hook.IsDrovik() ? family.documentViewer : hook.IsGlobe() ? family.globe : family.map);
}

std::wstring ComboEntryText(HWND combo, int index)
{
    std::wstring text(std::max(ComboBox_GetLBTextLen(combo, index), 0), L'\0');
    // The reported length may exceed the real one, so the text is cut to the count actually
    // copied. An error, which is negative, leaves it empty.
    text.resize(text.empty() ? 0 : std::max(ComboBox_GetLBText(combo, index, text.data()), 0));
    return text;
}

void AddToHistory(HWND combo, const std::wstring& text) noexcept
{
    if (const int earlier = ComboBox_FindStringExact(combo, -1, text.c_str()); earlier >= 0)
        ComboBox_DeleteString(combo, earlier);
    if (const int added = ComboBox_AddString(combo, text.c_str()); added >= 0)
        ComboBox_SetCurSel(combo, added);
}

} // namespace zuvo
