#include "framework/dialog_resize.h"

namespace zuvo
{

void CDialogResize::Start(HWND dialog, Frame frame, std::initializer_list<Entry> entries)
{
    const RECT client = ClientRect(dialog);
    *this = {};
    m_dialog = dialog;
    m_firstClientSize = {Width(client), Height(client)};
    ModifyStyle(dialog, 0, WS_CLIPCHILDREN);
    for (const Entry& entry : entries)
    {
        if (HWND control = GetDlgItem(dialog, entry.id))
            m_controls.push_back({control, entry.follow, RectInParent(control)});
    }
    if (frame == Frame::Embedded)
        return;

    const RECT outer = ScreenRect(dialog);
    m_minimumSize = {Width(outer), Height(outer)};
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    m_grip = CreateWindowExW(0, WC_SCROLLBARW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP,
                             client.right - width, client.bottom - height, width, height, dialog, nullptr,
                             ModuleInstance(), nullptr);
    if (m_grip)
        m_controls.push_back({m_grip, MoveX | MoveY, RectInParent(m_grip)});
}

Reply CDialogResize::Process(const Message& message) const noexcept
{
    if (message.id == WM_SIZE && m_dialog)
    {
        if (message.wParam != SIZE_MINIMIZED)
            Arrange(message.wParam == SIZE_MAXIMIZED);
        return 0;
    }
    if (message.id == WM_GETMINMAXINFO && m_minimumSize.cx > 0)
    {
        message.Data<MINMAXINFO>().ptMinTrackSize = {m_minimumSize.cx, m_minimumSize.cy};
        return 0;
    }
    return Unhandled;
}

void CDialogResize::Arrange(bool maximized) const noexcept
{
    const RECT client = ClientRect(m_dialog);
    const long dx = Width(client) - m_firstClientSize.cx;
    const long dy = Height(client) - m_firstClientSize.cy;
    for (const Control& control : m_controls)
    {
        RECT bounds = control.first;
        OffsetRect(&bounds, control.follow & MoveX ? dx : 0, control.follow & MoveY ? dy : 0);
        bounds.right += control.follow & SizeX ? dx : 0;
        bounds.bottom += control.follow & SizeY ? dy : 0;
        PlaceWindow(control.window, bounds);
        InvalidateRect(control.window, nullptr, TRUE);
    }
    ShowIf(m_grip, !maximized);
}

} // namespace zuvo
