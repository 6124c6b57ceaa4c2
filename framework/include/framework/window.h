// Windows, dialogs and subclassed controls as objects. Handlers may throw, and may delete their own object.
#pragma once

#include "framework/gdi.h"
#include "framework/module.h"

#include <windowsx.h>

#include <functional>
#include <optional>
#include <string>

namespace zuvo
{

struct Message
{
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    POINT Point() const noexcept { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }
    template <class T> T& Data() const noexcept { return *reinterpret_cast<T*>(lParam); }
};

// A handler's result; `Unhandled` leaves the message to the default procedure.
using Reply = std::optional<LRESULT>;
inline constexpr std::nullopt_t Unhandled = std::nullopt;

class MessageTarget : NonCopyable
{
public:
    HWND Handle() const noexcept { return m_window; }
    const Lifetime& ObjectLifetime() const noexcept { return m_lifetime; }

protected:
    MessageTarget() noexcept = default;
    virtual ~MessageTarget() = default;

    // The message map. An override ends by calling its base, which spreads commands and notifications.
    virtual Reply ProcessWindowMessage(const Message& message);
    virtual Reply OnCommand(int /*id*/, UINT /*code*/) { return Unhandled; }
    virtual Reply OnNotify(NMHDR& /*notification*/) { return Unhandled; }

    // The window is gone and none of its handlers is running any more.
    virtual void OnFinalMessage() noexcept {}

    Reply Dispatch(const Message& message) noexcept;
    void SetHandle(HWND window) noexcept { m_window = window; }

private:
    HWND m_window = nullptr;
    int m_runningHandlers = 0;
    bool m_finalMessageDue = false;
    Lifetime m_lifetime;
};

struct WindowClass
{
    const wchar_t* name;
    UINT style = 0;
    int backgroundColor = -1; // a COLOR_ index, or -1 for no background
};

struct WindowOptions
{
    HWND parent = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extendedStyle = 0;
    RECT bounds{};
    const wchar_t* title = nullptr;
    int id = 0;
};

// A window of a class of our own. The destructor destroys the window without calling any handler: a class that needs
// its WM_DESTROY calls `Destroy` from its own destructor. The same holds for `Dialog`.
class Window : public MessageTarget
{
public:
    ~Window() override;

    // Registers the class on first use. False when the window cannot be made.
    bool Create(const WindowClass& windowClass, const WindowOptions& options) noexcept;
    void Destroy() noexcept;

    // Registers a control class for the dialog templates of any module. `factory` makes the object of each such
    // window, which deletes itself in `OnFinalMessage`.
    using Factory = Window* (*)();
    static bool RegisterControlClass(const WindowClass& windowClass, Factory factory) noexcept;

private:
    static bool Register(const WindowClass& windowClass, Factory factory) noexcept;
    static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
};

class Dialog : public MessageTarget
{
public:
    Dialog(HINSTANCE resources, UINT templateId) noexcept : m_resources(resources), m_templateId(templateId) {}
    ~Dialog() override;

    // Modeless; null on failure. `parameter` reaches `OnInitDialog`.
    HWND Create(HWND parent, LPARAM parameter = 0) noexcept;
    void Destroy() noexcept;

    // The result given to `End`, or -1 when the dialog cannot be made.
    INT_PTR DoModal(HWND owner, LPARAM parameter = 0) noexcept;
    void End(INT_PTR result) const noexcept { EndDialog(Handle(), result); }

    HWND Item(int id) const noexcept { return GetDlgItem(Handle(), id); }

protected:
    Reply ProcessWindowMessage(const Message& message) override;

    // True lets the dialog manager place the focus. Throwing fails `Create` or `DoModal`.
    virtual bool OnInitDialog(LPARAM /*parameter*/) { return true; }

    virtual DLGPROC GetDialogProc() const noexcept { return DialogProc; }
    static INT_PTR CALLBACK DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

private:
    struct Start;

    HINSTANCE m_resources;
    UINT m_templateId;
};

// Sees the messages of someone else's window first, until it is detached or either of them goes.
class Subclass final : public MessageTarget
{
public:
    using Handler = std::function<Reply(const Message&)>;

    Subclass() noexcept = default;
    ~Subclass() override { Detach(); }

    bool Attach(HWND window, Handler handler) noexcept;
    void Detach() noexcept;

private:
    Reply ProcessWindowMessage(const Message& message) override;
    static LRESULT CALLBACK SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR self,
                                         DWORD_PTR) noexcept;

    Handler m_handler;
};

// A timer on any window, ours or the host's. It stops when it goes, so a tick never reaches a freed object.
class Timer : NonCopyable
{
public:
    Timer() noexcept = default;
    ~Timer() { Stop(); }

    // Replaces this object's earlier timer, and any other object's with the same window and identifier.
    bool Start(HWND window, UINT_PTR id, UINT milliseconds, std::function<void()> tick);
    void Stop() noexcept;
    bool IsRunning() const noexcept { return m_window != nullptr; }

private:
    static void CALLBACK TimerProc(HWND window, UINT, UINT_PTR id, DWORD) noexcept;

    HWND m_window = nullptr;
    UINT_PTR m_id = 0;
    std::function<void()> m_tick;
};

template <class W = WPARAM, class L = LPARAM> LRESULT Send(HWND window, UINT id, W wParam = 0, L lParam = 0) noexcept
{
    // C casts, because either may be a number, a pointer or a handle.
    return SendMessageW(window, id, (WPARAM)wParam, (LPARAM)lParam);
}

std::wstring WindowText(HWND window);
RECT ClientRect(HWND window) noexcept;
RECT ScreenRect(HWND window) noexcept;

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) noexcept;
void PlaceWindow(HWND window, const RECT& bounds) noexcept;
void ShowIf(HWND window, bool shown) noexcept;
void ModifyStyle(HWND window, DWORD remove, DWORD add, int index = GWL_STYLE) noexcept;

// Over its owner, or over the work area, and wholly on the screen.
void CenterWindow(HWND window) noexcept;

// Keeps a toolbar's tips down while it lasts, such as while a menu is open under one of its buttons. Wine shows a tip
// that is due even while its control is inactive, unless it is told that the pointer has left its tool.
class ToolbarTipsHeld : NonCopyable
{
public:
    explicit ToolbarTipsHeld(HWND toolbar) noexcept;
    ~ToolbarTipsHeld();

private:
    HWND m_tips;
};

} // namespace zuvo
