#pragma once

#include "framework/events.h"
#include "framework/scope.h"
#include "platform/hook.h"

namespace zuvo
{

class CHookHelperListener;

// A base through which a tool, command or window learns that its hook has changed. The hook holds only the listener,
// so it does not keep the owner alive. A COM object derives from it beside `ComObject`, and disconnects in
// `FinalRelease`.
class CHookHelperEvents : NonCopyable
{
public:
    // Leaves an earlier source first. A failure is silent: the owner then hears nothing.
    void Connect(IUnknown* source) noexcept;
    void Disconnect() noexcept;

    // The code is a `HookEvent`. May throw.
    virtual void OnHookHelperEvent(long code) = 0;

protected:
    CHookHelperEvents() noexcept;
    ~CHookHelperEvents();

private:
    ComPtr<CHookHelperListener> m_listener;
    AdvisedConnection m_connection;
};

} // namespace zuvo
