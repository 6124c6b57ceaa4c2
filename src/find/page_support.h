// What the library's own find pages share.
#pragma once

#include "framework/window.h"
#include "platform/hook_helper.h"

namespace zuvo
{

// The background of a themed tab control, for a dialog that lies on one.
bool HasDialogTexture(HWND page) noexcept;
void GiveTabTexture(HWND page) noexcept;

// The window itself; for null the active window, or else the desktop.
HWND OrFallbackWindow(HWND window) noexcept;

// The parent under which a page is made, before the Find window adopts it.
HWND FirstParentOfPage(IDispatch* hook) noexcept;

// The three members of a family of result menus.
struct MenuFamily
{
    CLSID documentViewer;
    CLSID globe;
    CLSID map;
};

// The UID object that names the member for this kind of host.
ComPtr<IUnknown> MenuUidFor(const CHookActions& hook, const MenuFamily& family);

// Empty for an index that is no entry's.
std::wstring ComboEntryText(HWND combo, int index);

// Moves the text to the end of a combo box's list, in place of any that differs only in case, and selects it.
void AddToHistory(HWND combo, const std::wstring& text) noexcept;

// A combo box selects all its text when it is resized; this puts the user's selection back.
class ComboEditSelection : NonCopyable
{
public:
    explicit ComboEditSelection(HWND combo) noexcept : m_combo(combo), m_selection(Send(combo, CB_GETEDITSEL)) {}
    ~ComboEditSelection() { Send(m_combo, CB_SETEDITSEL, 0, m_selection); }

private:
    HWND m_combo;
    LRESULT m_selection;
};

} // namespace zuvo
