// Notifications of views, maps and display transformations. They arrive synchronously.
#pragma once

#include "framework/com_object.h"
#include "framework/scope.h"
#include "platform/map.h"

// The last notification tells of a change of the units or the coordinate system.
ZUVO_INTERFACE(IActiveViewEvents, "2F7D899D-C670-48A9-A486-1E4B6E28B99B");
struct IActiveViewEvents : IUnknown
{
    ZUVO_METHOD OnViewContentsEvent() noexcept = 0;
    ZUVO_METHOD OnLayersCleared() noexcept = 0;
    ZUVO_METHOD OnLayerAdded(VARIANT layer) noexcept = 0;
    ZUVO_METHOD OnLayerRemoved(VARIANT layer) noexcept = 0;
    ZUVO_METHOD OnLayerMoved(VARIANT layer, long index) noexcept = 0;
    ZUVO_METHOD OnFeatureSelectionEvent() noexcept = 0;
    ZUVO_METHOD OnViewRefreshedEvent(IActiveView* view, long phases, VARIANT data, IEnvelope* area) noexcept = 0;
    ZUVO_METHOD OnPhaseDrawn(IDisplay* display, DrawPhase phase) noexcept = 0;
    ZUVO_METHOD OnGraphicAdded(IUnknown* element) noexcept = 0;
    ZUVO_METHOD OnFocusMapEvent() noexcept = 0;
    ZUVO_METHOD OnViewUnitsEvent() noexcept = 0;
};

ZUVO_INTERFACE(IMapEvents, "E44FD696-583E-49E1-8634-41EBBC62A318");
struct IMapEvents : IUnknown
{
    ZUVO_METHOD OnDataReplaced(IFeatureTable* before, IFeatureTable* after) noexcept = 0;
    ZUVO_METHOD OnTableAdded(ITable* table) noexcept = 0;
};

ZUVO_INTERFACE(ITransformEvents, "46886230-14D6-4798-9514-E8358677FC1C");
struct ITransformEvents : IUnknown
{
    ZUVO_METHOD OnSystemEvent(IDisplayTransform* transform) noexcept = 0;
    ZUVO_METHOD OnResolutionEvent(IDisplayTransform* transform) noexcept = 0;
    ZUVO_METHOD OnVisibleBoundsEvent(IDisplayTransform* transform) noexcept = 0;
    ZUVO_METHOD OnDeviceFrameEvent(IDisplayTransform* transform) noexcept = 0;
    ZUVO_METHOD OnScaleEvent(IDisplayTransform* transform) noexcept = 0;
    ZUVO_METHOD OnUnitsEvent(IDisplayTransform* transform) noexcept = 0;
};

// Answered by whatever fires these events. Sinks are held without a reference.
ZUVO_INTERFACE(IEventSource, "8E1AFD16-B110-49F8-8BBF-5F5870112F5B");
struct IEventSource : IUnknown
{
    // `sink` is the pointer of the event interface itself. E_NOINTERFACE for events that the source does not fire.
    ZUVO_METHOD AddSink(REFIID events, IUnknown* sink) noexcept = 0;
    ZUVO_METHOD RemoveSink(REFIID events, IUnknown* sink) noexcept = 0;
};

inline constexpr CLSID CLSID_EventsConnector = zuvo::ParseGuid("D7F687A3-05DA-4E14-AE0F-2AF470A5510D");
inline constexpr CLSID CLSID_TransformEventsConnector = zuvo::ParseGuid("4E603CE4-ACFD-4B2F-B746-CC43F7FEF006");

// Keeps its sources alive but not its sinks, so a sink may own its connector. Disconnects all when it goes.
ZUVO_INTERFACE(IEventsConnector, "E352DB0B-DD7F-4AF5-B708-4378A3806D00");
struct IEventsConnector : IUnknown
{
    ZUVO_METHOD Connect(IUnknown* sink, REFIID events, IUnknown* source) noexcept = 0;
    ZUVO_METHOD Disconnect(IUnknown* source) noexcept = 0;
};

namespace zuvo
{

// Entries for `ComObject` that ignore every notification; a class overrides the ones it wants.
class ActiveViewEventsSink : public IActiveViewEvents
{
public:
    using Interfaces = InterfaceList<IActiveViewEvents>;

    STDMETHODIMP OnViewContentsEvent() noexcept override { return S_OK; }
    STDMETHODIMP OnLayersCleared() noexcept override { return S_OK; }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return S_OK; }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return S_OK; }
    STDMETHODIMP OnLayerMoved(VARIANT, long) noexcept override { return S_OK; }
    STDMETHODIMP OnFeatureSelectionEvent() noexcept override { return S_OK; }
    STDMETHODIMP OnViewRefreshedEvent(IActiveView*, long, VARIANT, IEnvelope*) noexcept override { return S_OK; }
    STDMETHODIMP OnPhaseDrawn(IDisplay*, DrawPhase) noexcept override { return S_OK; }
    STDMETHODIMP OnGraphicAdded(IUnknown*) noexcept override { return S_OK; }
    STDMETHODIMP OnFocusMapEvent() noexcept override { return S_OK; }
    STDMETHODIMP OnViewUnitsEvent() noexcept override { return S_OK; }
};

class MapEventsSink : public IMapEvents
{
public:
    using Interfaces = InterfaceList<IMapEvents>;

    STDMETHODIMP OnDataReplaced(IFeatureTable*, IFeatureTable*) noexcept override { return S_OK; }
    STDMETHODIMP OnTableAdded(ITable*) noexcept override { return S_OK; }
};

class TransformEventsSink : public ITransformEvents
{
public:
    using Interfaces = InterfaceList<ITransformEvents>;

    STDMETHODIMP OnSystemEvent(IDisplayTransform*) noexcept override { return S_OK; }
    STDMETHODIMP OnResolutionEvent(IDisplayTransform*) noexcept override { return S_OK; }
    STDMETHODIMP OnVisibleBoundsEvent(IDisplayTransform*) noexcept override { return S_OK; }
    STDMETHODIMP OnDeviceFrameEvent(IDisplayTransform*) noexcept override { return S_OK; }
    STDMETHODIMP OnScaleEvent(IDisplayTransform*) noexcept override { return S_OK; }
    STDMETHODIMP OnUnitsEvent(IDisplayTransform*) noexcept override { return S_OK; }
};

// A sink's connection to one source at a time, through a connector that is made on first need.
template <class Events> class EventConnection : NonCopyable
{
public:
    ~EventConnection() { Disconnect(); }

    // Leaves the earlier source first. With a null source, or on failure, the sink just hears nothing.
    void Connect(Events* sink, IUnknown* source) noexcept
    {
        const ComPtr<IUnknown> next = source;
        Disconnect();
        if (next && SUCCEEDED(MakeConnector()) && SUCCEEDED(m_connector->Connect(sink, IidOf<Events>(), next)))
            m_source = next;
    }

    // Made at the first source, or earlier by an owner that must not go on when it can never listen.
    HRESULT MakeConnector() noexcept
    {
        if (m_connector)
            return S_OK;
        const HRESULT made = NqCreateInstance(std::is_same_v<Events, ITransformEvents> ? CLSID_TransformEventsConnector
                                                                                       : CLSID_EventsConnector,
                                              nullptr, CLSCTX_ALL, IidOf<IEventsConnector>(), m_connector.PutVoid());
        return FAILED(made) ? made : m_connector ? S_OK : E_FAIL;
    }

    void Disconnect() noexcept
    {
        if (const ComPtr<IUnknown> source = std::move(m_source))
            m_connector->Disconnect(source);
    }

    IUnknown* Source() const noexcept { return m_source; }

private:
    ComPtr<IEventsConnector> m_connector;
    ComPtr<IUnknown> m_source;
};

} // namespace zuvo
