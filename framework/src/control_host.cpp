#include "framework/control_host.h"

#include "framework/com_call.h"

namespace zuvo
{

bool ControlHost::Embed(IEmbeddedControl* control, const WindowOptions& options) noexcept
{
    if (!control || !Create({L"ZuvoControlHost"}, options))
        return false;
    ModifyStyle(Handle(), 0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    m_control = control;
    const RECT bounds = ClientRect(Handle());
    if (FAILED(control->Activate(Handle(), &bounds)))
        Destroy();
    return Handle() != nullptr;
}

Reply ControlHost::ProcessWindowMessage(const Message& message)
{
    HWND inner = Get(m_control, &IEmbeddedControl::get_hWnd);
    switch (message.id)
    {
    case WM_SIZE:
        if (inner)
            PlaceWindow(inner, ClientRect(Handle()));
        return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
        return inner ? Reply(Send(inner, OCM__BASE + message.id, message.wParam, message.lParam)) : Unhandled;
    case WM_DESTROY:
        if (const auto control = std::move(m_control))
            control->Deactivate();
        return 0;
    default:
        return Unhandled;
    }
}

} // namespace zuvo
