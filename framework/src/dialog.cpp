#include "framework/window.h"

namespace zuvo
{
namespace
{

// For these the dialog procedure's own result is the answer; all others answer through DWLP_MSGRESULT.
bool IsAnsweredDirectly(UINT id) noexcept
{
    return (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC) || id == WM_INITDIALOG || id == WM_COMPAREITEM ||
           id == WM_VKEYTOITEM || id == WM_CHARTOITEM || id == WM_QUERYDRAGICON;
}

} // namespace

struct Dialog::Start
{
    Dialog* dialog;
    LPARAM parameter;
    bool modal;
    bool failed = false;
};

Dialog::~Dialog()
{
    if (HWND window = Handle())
    {
        // The object goes, but a procedure installed by `GetDialogProc` still sees the window's last messages.
        SetWindowLongPtrW(window, DWLP_USER, 0);
        DestroyWindow(window);
    }
}

HWND Dialog::Create(HWND parent, LPARAM parameter) noexcept
{
    if (Handle())
        return Handle();
    Start start{this, parameter, false};
    HWND window = CreateDialogParamW(m_resources, MAKEINTRESOURCEW(m_templateId), parent, GetDialogProc(),
                                     reinterpret_cast<LPARAM>(&start));
    if (!start.failed)
        return window;
    DestroyWindow(window);
    return nullptr;
}

void Dialog::Destroy() noexcept
{
    if (Handle())
        DestroyWindow(Handle());
}

INT_PTR Dialog::DoModal(HWND owner, LPARAM parameter) noexcept
{
    Start start{this, parameter, true};
    return DialogBoxParamW(m_resources, MAKEINTRESOURCEW(m_templateId), owner, GetDialogProc(),
                           reinterpret_cast<LPARAM>(&start));
}

Reply Dialog::ProcessWindowMessage(const Message& message)
{
    if (message.id == WM_INITDIALOG)
        return OnInitDialog(message.lParam) ? TRUE : FALSE;
    return MessageTarget::ProcessWindowMessage(message);
}

INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept
{
    if (id == WM_INITDIALOG)
    {
        Start& start = *reinterpret_cast<Start*>(lParam);
        start.dialog->SetHandle(window);
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(start.dialog));
        const Reply reply = start.dialog->Dispatch({id, wParam, start.parameter});
        start.failed = !reply;
        if (start.failed && start.modal)
            EndDialog(window, -1);
        return reply.value_or(FALSE);
    }

    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    const Reply reply = self ? self->Dispatch({id, wParam, lParam}) : Unhandled;
    if (id == WM_NCDESTROY)
    {
        // The dialog manager frees the template's font on this message, so it is never reported as handled.
        SetWindowLongPtrW(window, DWLP_USER, 0);
        return FALSE;
    }
    if (!reply)
        return FALSE;
    if (IsAnsweredDirectly(id))
        return *reply;
    SetWindowLongPtrW(window, DWLP_MSGRESULT, *reply);
    return TRUE;
}

} // namespace zuvo
