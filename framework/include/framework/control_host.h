// Controls that are COM objects, and the child window that holds one.
#pragma once

#include "framework/com_ptr.h"
#include "framework/window.h"

ZUVO_INTERFACE(IEmbeddedControl, "49222A4A-D8D3-48BF-8F56-04424B83BA3C");
struct IEmbeddedControl : IUnknown
{
    // Makes the control's window inside its host. The window gets its own commands and notifications back, as
    // OCM_COMMAND and OCM_NOTIFY.
    ZUVO_METHOD Activate(HWND host, const RECT* bounds) noexcept = 0;

    // Destroys the window and lets go of everything that may hold the control.
    ZUVO_METHOD Deactivate() noexcept = 0;

    // Null unless the control is active.
    ZUVO_METHOD get_hWnd(HWND* window) noexcept = 0;
};

namespace zuvo
{

// The control fills the window, and is active for as long as the window exists.
class ControlHost final : public Window
{
public:
    ~ControlHost() override { Destroy(); }

    // False, and no window, when the control is null or does not start.
    bool Embed(IEmbeddedControl* control, const WindowOptions& options) noexcept;

private:
    Reply ProcessWindowMessage(const Message& message) override;

    ComPtr<IEmbeddedControl> m_control;
};

} // namespace zuvo
