// Guards that put something back on every way out of a scope.
#pragma once

#include "framework/error.h"

#include <utility>

namespace zuvo
{

class NonCopyable
{
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() noexcept = default;
    ~NonCopyable() = default;
};

template <class Action> class ScopeExit : NonCopyable
{
public:
    explicit ScopeExit(Action action) noexcept : m_action(std::move(action)) {}
    ~ScopeExit()
    {
        if (m_armed)
            Guard(m_action);
    }

    void Dismiss() noexcept { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

class ScopedFlag : NonCopyable
{
public:
    explicit ScopedFlag(bool& flag) noexcept : m_flag(flag), m_before(std::exchange(flag, true)) {}
    ~ScopedFlag() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

class WaitCursor : NonCopyable
{
public:
    WaitCursor() noexcept : m_before(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_before); }

private:
    HCURSOR m_before;
};

// Keeps a control from painting while it is filled.
class RedrawOff : NonCopyable
{
public:
    explicit RedrawOff(HWND control) noexcept : m_control(control) { SendMessageW(m_control, WM_SETREDRAW, FALSE, 0); }
    ~RedrawOff()
    {
        SendMessageW(m_control, WM_SETREDRAW, TRUE, 0);
        if (m_control)
            RedrawWindow(m_control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }

private:
    HWND m_control;
};

// A member through which code that pumps messages or calls out can tell whether its object is still there:
//     const Lifetime::Watch alive(m_lifetime);
//     PumpMessages();
//     if (!alive) return;
class Lifetime : NonCopyable
{
public:
    class Watch : NonCopyable
    {
    public:
        explicit Watch(const Lifetime& lifetime) noexcept;
        ~Watch();

        explicit operator bool() const noexcept { return m_lifetime != nullptr; }

    private:
        friend Lifetime;
        const Lifetime* m_lifetime;
        Watch* m_next;
    };

    Lifetime() noexcept = default;
    ~Lifetime();

private:
    mutable Watch* m_watches = nullptr;
};

} // namespace zuvo
