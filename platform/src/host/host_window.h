#pragma once

#include "framework/window.h"
#include "host/presentation.h"
#include "platform/commands.h"

namespace zuvo::platform
{

// The window of a host control: it paints the presentation, navigates, and routes the rest to the current tool.
class HostWindow final : public Window
{
public:
    // The control, of which the window is a member. Any of its answers may be null, and may change in any call out.
    class Owner
    {
    public:
        virtual ComPtr<IUnknown> KeepAlive() noexcept = 0;
        virtual std::shared_ptr<Presentation> Shown() const noexcept = 0;
        virtual ComPtr<ITool> Tool() const noexcept = 0;
        virtual void OnMouseOver(IPoint* position) = 0;
        virtual void OnWindowDestroyed() = 0;

    protected:
        ~Owner() = default;
    };

    explicit HostWindow(Owner& owner) noexcept : m_owner(owner) {}

    void Open(HWND parent, const RECT& bounds);

private:
    Reply ProcessWindowMessage(const Message& message) override;

    void OnPaint();
    void OnButtonDown(MouseButton button, const Message& message);
    void OnButtonUp(MouseButton button, const Message& message);
    void OnDoubleClick(const Message& message);
    void OnMouseMove(const Message& message);
    void OnWheel(const Message& message);
    void OnKey(const Message& message);
    bool OnContextMenu(const Message& message);

    void EndNavigation();
    void UpdateCursor() const;
    ComPtr<ITool> EnabledTool() const;

    Owner& m_owner;
    MouseButton m_panButton = NoButton;
    POINT m_panPosition{};
    Timer m_settleTimer;
};

} // namespace zuvo::platform
