// Event sources. A sink may connect, disconnect or release anything from inside a notification.
#pragma once

#include "framework/com_object.h"

#include <ocidl.h>

#include <algorithm>
#include <vector>

namespace zuvo
{

// Sinks held without a reference: each must be removed before it goes.
template <class Sink> class SinkList
{
public:
    bool IsEmpty() const noexcept { return m_sinks.empty(); }
    void Add(Sink* sink) { m_sinks.push_back(sink); }
    void Remove(Sink* sink) noexcept
    {
        if (const auto found = std::ranges::find(m_sinks, sink); found != m_sinks.end())
            m_sinks.erase(found);
    }

    // The caller keeps the source alive for the duration.
    template <class Method, class... Arguments> void Fire(Method method, const Arguments&... arguments) const
    {
        for (Sink* sink : std::vector<Sink*>(m_sinks))
        {
            if (std::ranges::find(m_sinks, sink) != m_sinks.end())
                (ComPtr<Sink>(sink).Get()->*method)(arguments...);
        }
    }

private:
    std::vector<Sink*> m_sinks;
};

// An entry for `ComObject` that makes the object the standard connection point of one event interface.
template <class Sink> class ConnectionPoint : public IConnectionPointContainer, public IConnectionPoint
{
public:
    using Interfaces = InterfaceList<IConnectionPointContainer>;

    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept override
    {
        return Answer(point, [&] {
            ThrowUnless(iid == IidOf<Sink>(), CONNECT_E_NOCONNECTION);
            return static_cast<IConnectionPoint*>(this);
        });
    }
    STDMETHODIMP GetConnectionInterface(IID* iid) noexcept override { return AnswerWith(iid, IidOf<Sink>()); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) noexcept override
    {
        return AnswerWith(container, static_cast<IConnectionPointContainer*>(this));
    }
    STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) noexcept override
    {
        return Answer(cookie, [&] {
            const ComPtr<Sink> sink = As<Sink>(listener);
            ThrowUnless(sink, CONNECT_E_CANNOTCONNECT);
            m_connections.reserve(m_connections.size() + 1);
            m_sinks.Add(sink);
            m_connections.push_back({++m_lastCookie, sink});
            return m_lastCookie;
        });
    }
    STDMETHODIMP Unadvise(DWORD cookie) noexcept override
    {
        const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
        if (found == m_connections.end())
            return CONNECT_E_NOCONNECTION;
        const ComPtr<Sink> sink = std::move(found->sink);
        m_sinks.Remove(sink);
        m_connections.erase(found);
        return S_OK;
    }

    // COM lets a source decline both enumerations.
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) noexcept override { return E_NOTIMPL; }

protected:
    const SinkList<Sink>& Listeners() const noexcept { return m_sinks; }

private:
    struct Connection
    {
        DWORD cookie;
        ComPtr<Sink> sink;
    };

    std::vector<Connection> m_connections;
    SinkList<Sink> m_sinks;
    DWORD m_lastCookie = 0;
};

// The listener's end of a standard connection; it unadvises when it goes.
class AdvisedConnection
{
public:
    AdvisedConnection() noexcept = default;
    AdvisedConnection(const AdvisedConnection&) = delete;
    AdvisedConnection& operator=(const AdvisedConnection&) = delete;
    ~AdvisedConnection() { Unadvise(); }

    HRESULT Advise(IUnknown* source, REFIID events, IUnknown* listener) noexcept;
    void Unadvise() noexcept;

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

} // namespace zuvo
