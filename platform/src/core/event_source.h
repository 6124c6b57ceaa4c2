/*
 * Gives a class one list of sinks per event interface and fires events to them. `AddSink` and
 * `RemoveSink` pick the list by interface id at run time, whereas `Fire` picks it at compile time
 * from the member pointer.
 */
#pragma once

#include "framework/events.h"
#include "platform/view_events.h"

namespace zuvo::platform
{

// An entry for `ComObject` that fires the given event interfaces: Fire(&IMapEvents::OnTableAdded, table).
template <class... Events> class EventSource : public IEventSource
{
public:
    using Interfaces = InterfaceList<IEventSource>;

    STDMETHODIMP AddSink(REFIID events, IUnknown* sink) noexcept override
    {
        // The cast does not query, so `sink` must already be the pointer for the interface that
        // `events` names.
        return WithList(events, [&]<class E>(SinkList<E>& sinks) { sinks.Add(static_cast<E*>(sink)); });
    }

    STDMETHODIMP RemoveSink(REFIID events, IUnknown* sink) noexcept override
    {
        return WithList(events, [&]<class E>(SinkList<E>& sinks) { sinks.Remove(static_cast<E*>(sink)); });
    }

    template <class E, class... Parameters, class... Arguments>
    void Fire(HRESULT (STDMETHODCALLTYPE E::*event)(Parameters...), const Arguments&... arguments)
    {
        // A sink may drop the last reference to its source.
        const ComPtr<IEventSource> self = this;
        std::get<SinkList<E>>(m_sinks).Fire(event, arguments...);
    }

private:
    template <class Action> HRESULT WithList(REFIID events, Action action) noexcept
    {
        return Guard([&] {
            // The fold stops at the first matching id. The comma with `true` makes a match count
            // whatever the action returns.
            const bool known =
                ((events == IidOf<Events>() && (action(std::get<SinkList<Events>>(m_sinks)), true)) || ...);
            return known ? S_OK : E_NOINTERFACE;
        });
    }

    // Lists are found by type, so an event interface may be named only once.
    std::tuple<SinkList<Events>...> m_sinks;
};

} // namespace zuvo::platform
