/*
 * Ties sinks to event sources and remembers each tie so that it can be undone. `Connect` asks the
 * sink for the event interface and adds it to the source; `Disconnect` undoes the ties to one
 * source, and the final release undoes the rest.
 */
#include "core/class_table.h"
#include "platform/view_events.h"

namespace zuvo::platform
{
namespace
{

class EventsConnector final : public ComObject<IEventsConnector>
{
public:
    STDMETHODIMP Connect(IUnknown* sink, REFIID events, IUnknown* source) noexcept override
    {
        return Guard([&] {
            ThrowUnless(sink && source, E_POINTER);
            const auto eventSource = As<IEventSource>(source);
            ThrowUnless(eventSource, E_NOINTERFACE);
            ComPtr<IUnknown> listener;
            Check(sink->QueryInterface(events, listener.PutVoid()));

            // Room is made before the sink is added, so that recording the connection cannot fail
            // and leave a sink nobody would remove.
            m_connections.reserve(m_connections.size() + 1);
            Check(eventSource->AddSink(events, listener));
            m_connections.push_back({eventSource, events, listener});
        });
    }

    STDMETHODIMP Disconnect(IUnknown* source) noexcept override
    {
        const auto leaves = [&](const Connection& connection) {
            // The test itself removes the sink, and a connection whose removal fails stays in the
            // list.
            return SameObject(connection.source, source) && SUCCEEDED(connection.Remove());
        };
        // Erasing connections may release the last other reference to the source while it is still
        // being compared.
        const ComPtr<IUnknown> keptUntilDone = source;
        return std::erase_if(m_connections, leaves) > 0 ? S_OK : S_FALSE;
    }

private:
    struct Connection
    {
        ComPtr<IEventSource> source;
        IID events;
        // The same pointer that `AddSink` received, so `RemoveSink` can find it.
        IUnknown* sink;

        HRESULT Remove() const noexcept { return source->RemoveSink(events, sink); }
    };

    void FinalRelease() noexcept override
    {
        for (const Connection& connection : m_connections)
            connection.Remove();
    }

    std::vector<Connection> m_connections;
};

const PlatformClass connectorClass(CLSID_EventsConnector, CreateInstanceOf<EventsConnector>);
// Both class ids create the same connector, since the event interface is chosen in each `Connect`
// call.
const PlatformClass transformConnectorClass(CLSID_TransformEventsConnector, CreateInstanceOf<EventsConnector>);

} // namespace
} // namespace zuvo::platform
