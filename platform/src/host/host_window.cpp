#include "host/host_window.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

constexpr WindowClass HostWindowClass{L"ZuvoHostControl", CS_DBLCLKS};
constexpr UINT_PTR SettleTimerId = 0x5A00; // tools put their own timers on the window, with low numbers
constexpr UINT WheelRestMilliseconds = 150;
constexpr double ZoomPerNotch = 1.3;

bool IsKeyDown(int key) noexcept
{
    return GetKeyState(key) < 0;
}

long ShiftState(bool shift, bool control) noexcept
{
    return (shift ? ShiftHeld : NoShiftKey) | (control ? ControlHeld : NoShiftKey) |
           (IsKeyDown(VK_MENU) ? AltHeld : NoShiftKey);
}

long ShiftStateOf(const Message& mouse) noexcept
{
    return ShiftState(mouse.wParam & MK_SHIFT, mouse.wParam & MK_CONTROL);
}

// The middle button is the host's own.
long ToolButtonsOf(const Message& mouse) noexcept
{
    return (mouse.wParam & MK_LBUTTON ? LeftButton : NoButton) | (mouse.wParam & MK_RBUTTON ? RightButton : NoButton);
}

} // namespace

void HostWindow::Open(HWND parent, const RECT& bounds)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

    // A map is never mirrored, whatever the direction of the window around it.
    ThrowUnless(Create(HostWindowClass, {.parent = parent, .style = style, .bounds = bounds}));
    ModifyStyle(Handle(), WS_EX_LAYOUTRTL, 0, GWL_EXSTYLE);
}

Reply HostWindow::ProcessWindowMessage(const Message& message)
{
    const auto owner = m_owner.KeepAlive();
    switch (message.id)
    {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SIZE:
        if (const auto shown = m_owner.Shown())
            shown->Resize(ClientRect(Handle()));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(LeftButton, message);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(message);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OnButtonDown(RightButton, message);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        OnButtonDown(MiddleButton, message);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(LeftButton, message);
        return 0;
    case WM_MBUTTONUP:
        OnButtonUp(MiddleButton, message);
        return 0;
    case WM_RBUTTONUP:
        OnButtonUp(RightButton, message);
        return Unhandled; // which sends WM_CONTEXTMENU
    case WM_CONTEXTMENU:
        return OnContextMenu(message) ? Reply(0) : Unhandled;
    case WM_MOUSEMOVE:
        OnMouseMove(message);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(message);
        return 0;
    case WM_CAPTURECHANGED:
        if (m_panButton != NoButton && GetCapture() != Handle())
            EndNavigation();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        OnKey(message);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(message.wParam) != Handle() || LOWORD(message.lParam) != HTCLIENT)
            return Unhandled;
        UpdateCursor();
        return TRUE;
    case WM_DESTROY:
        m_settleTimer.Stop();
        m_panButton = NoButton;
        m_owner.OnWindowDestroyed();
        return 0;
    default:
        return Window::ProcessWindowMessage(message);
    }
}

void HostWindow::OnPaint()
{
    {
        const PaintDC dc(Handle());
        if (const auto shown = m_owner.Shown())
            shown->Paint(dc, dc.Dirty());
    }
    if (const auto tool = m_owner.Tool())
        tool->Refresh(ToOleHandle(static_cast<HDC>(ClientDC(Handle()))));
}

// A tool that has been disabled since it was chosen, as by a lost permission, starts nothing new.
ComPtr<ITool> HostWindow::EnabledTool() const
{
    const auto tool = m_owner.Tool();
    const auto command = As<ICommand>(tool);
    return !command || Get(command, &ICommand::get_Enabled) ? tool : nullptr;
}

void HostWindow::OnButtonDown(MouseButton button, const Message& message)
{
    if (m_panButton != NoButton)
        return;
    EndNavigation();
    SetFocus(Handle());
    SetCapture(Handle());

    const POINT at = message.Point();
    if (button == MiddleButton || (button == LeftButton && !m_owner.Tool()))
    {
        m_panButton = button;
        m_panPosition = at;
        if (const auto shown = m_owner.Shown(); shown && button == LeftButton)
            shown->FocusAt(at);
    }
    else if (const auto tool = EnabledTool())
    {
        tool->OnMouseDown(button, ShiftStateOf(message), at.x, at.y);
    }
    UpdateCursor();
}

void HostWindow::OnDoubleClick(const Message& message)
{
    if (!m_owner.Tool())
        OnButtonDown(LeftButton, message);
    else if (const auto tool = EnabledTool())
        tool->OnDblClick();
}

void HostWindow::OnButtonUp(MouseButton button, const Message& message)
{
    const bool endsPan = button == m_panButton;
    if (endsPan)
        EndNavigation();

    // Before the tool's turn, for that may take long or open a window.
    if (!(message.wParam & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)) && GetCapture() == Handle())
        ReleaseCapture();
    if (const auto tool = m_owner.Tool(); tool && !endsPan && button != MiddleButton)
        tool->OnMouseUp(button, ShiftStateOf(message), message.Point().x, message.Point().y);
    UpdateCursor();
}

void HostWindow::OnMouseMove(const Message& message)
{
    const POINT at = message.Point();
    if (m_panButton != NoButton)
    {
        const POINT from = std::exchange(m_panPosition, at);
        if (const auto shown = m_owner.Shown(); shown && (from.x != at.x || from.y != at.y))
            shown->Pan(from, at);
        if (Handle())
            UpdateWindow(Handle());
    }
    else if (const auto tool = m_owner.Tool())
    {
        tool->OnMouseMove(ToolButtonsOf(message), ShiftStateOf(message), at.x, at.y);
        UpdateCursor();
    }
    if (const auto shown = m_owner.Shown())
        m_owner.OnMouseOver(shown->PositionAt(at));
}

void HostWindow::OnWheel(const Message& message)
{
    POINT at = message.Point();
    ScreenToClient(Handle(), &at);
    const double notches = static_cast<double>(GET_WHEEL_DELTA_WPARAM(message.wParam)) / WHEEL_DELTA;
    if (const auto shown = m_owner.Shown())
        shown->Zoom(at, std::pow(ZoomPerNotch, notches));
    m_settleTimer.Start(Handle(), SettleTimerId, WheelRestMilliseconds, [this] {
        const auto owner = m_owner.KeepAlive();
        m_settleTimer.Stop();
        if (m_panButton == NoButton)
            EndNavigation();
    });
}

void HostWindow::OnKey(const Message& message)
{
    const auto tool = m_owner.Tool();
    if (!tool)
        return;
    const auto key = static_cast<long>(message.wParam);
    const long shift = ShiftState(IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL));
    if (message.id == WM_KEYDOWN)
        tool->OnKeyDown(key, shift);
    else
        tool->OnKeyUp(key, shift);

    // A tool's cursor may depend on the keys that are held.
    POINT cursor;
    if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == Handle())
        UpdateCursor();
}

bool HostWindow::OnContextMenu(const Message& message)
{
    POINT at = message.Point();
    const bool byKeyboard = at.x == -1 && at.y == -1;
    if (byKeyboard)
        at = {ClientRect(Handle()).right / 2, ClientRect(Handle()).bottom / 2};
    else
        ScreenToClient(Handle(), &at);
    return Get(EnabledTool(), &ITool::OnContextMenu, at.x, at.y);
}

void HostWindow::EndNavigation()
{
    m_panButton = NoButton;
    m_settleTimer.Stop();
    if (const auto shown = m_owner.Shown())
        shown->Settle();
}

// Called after each mouse event too, because a window that has captured the mouse gets no WM_SETCURSOR.
void HostWindow::UpdateCursor() const
{
    if (m_panButton != NoButton)
        SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
    else if (const auto cursor = FromOleHandle<HCURSOR>(Get(m_owner.Tool(), &ITool::get_Cursor)))
        SetCursor(cursor);
    else
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace zuvo::platform
