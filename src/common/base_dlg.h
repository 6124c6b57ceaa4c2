#pragma once

#include "framework/window.h"
#include "module/module.h"

namespace zuvo
{

void SendMessageToDescendants(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool deep) noexcept;

// The template font lacks the glyphs of the Chinese, Japanese, Korean and Arabic user interfaces.
class CDialogFontHelper
{
public:
    virtual ~CDialogFontHelper() = default;

    void SetDialogFont(HWND dialog) noexcept;

private:
    UniqueFont m_font;
};

// The host's message loop knows nothing of our modeless windows. While one is active, this hook gives it the dialog
// manager's keys.
class DialogKeyHook
{
public:
    void OnActivate(WPARAM state) noexcept;
    void ReleaseUse() noexcept;
    int UseCount() const noexcept { return m_useCount; }

private:
    void InstallDialogMessageHook() noexcept;
    static LRESULT CALLBACK DialogMessageHookProc(int code, WPARAM removal, LPARAM record) noexcept;

    UniqueHook m_hook;
    int m_useCount = 0;
};

// The base of the library's dialogs; each class T has a keyboard hook of its own. `OnInitDialog` calls `SetDialogFont`.
// The font comes first, so that it outlives the window.
template <class T> class CBaseDlg : public CDialogFontHelper, public Dialog
{
public:
    static const DialogKeyHook& KeyHook() noexcept { return s_keyHook; }

protected:
    explicit CBaseDlg(UINT templateId) noexcept : Dialog(ResourceInstance(), templateId) {}

    Reply ProcessWindowMessage(const Message& message) override
    {
        if (message.id != WM_ACTIVATE)
            return Dialog::ProcessWindowMessage(message);
        s_keyHook.OnActivate(message.wParam);
        return 0;
    }

    DLGPROC GetDialogProc() const noexcept override { return BaseDialogProc; }

private:
    static INT_PTR CALLBACK BaseDialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (id == WM_DESTROY)
            s_keyHook.ReleaseUse();
        return DialogProc(window, id, wParam, lParam);
    }

    static inline DialogKeyHook s_keyHook;
};

// The IDCANCEL handler of a modal dialog.
inline Reply OnCloseCmd(const Dialog& dialog) noexcept
{
    dialog.End(IDCANCEL);
    return 0;
}

} // namespace zuvo
