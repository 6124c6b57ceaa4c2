/*
 * Relays hook events through a listener whose back pointer is cleared on disconnecting, so a
 * source that keeps the listener longer finds it silent.
 */
#include "common/hook_events.h"

namespace zuvo
{

class CHookHelperListener final : public ComObject<IHookHelperEvents>
{
public:
    explicit CHookHelperListener(CHookHelperEvents* owner) noexcept : m_owner(owner) {}

    void ForgetOwner() noexcept { m_owner = nullptr; }

    STDMETHODIMP OnHookHelperEvent(long code) noexcept override
    {
        if (m_owner)
            Guard([&] { m_owner->OnHookHelperEvent(code); });
        return S_OK;
    }

private:
    CHookHelperEvents* m_owner;
};

// Defined here, where the listener's type is complete, because the ComPtr member may need it.
CHookHelperEvents::CHookHelperEvents() noexcept = default;

CHookHelperEvents::~CHookHelperEvents()
{
    Disconnect();
}

void CHookHelperEvents::Connect(IUnknown* source) noexcept
{
    Disconnect();
    Guard([&] {
        m_listener = Make<CHookHelperListener>(this);
        return m_connection.Advise(source, IidOf<IHookHelperEvents>(), m_listener);
    });
}

void CHookHelperEvents::Disconnect() noexcept
{
    // The owner is cleared before Unadvise, so an event raised meanwhile does nothing.
    if (const auto listener = std::move(m_listener))
        listener->ForgetOwner();
    m_connection.Unadvise();
}

} // namespace zuvo
