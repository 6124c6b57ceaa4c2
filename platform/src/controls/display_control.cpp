/*
 * Wraps a host control around a single map and lets callers step back and forth through the
 * extents it has shown. Activate opens the host, takes its focus map and starts listening to the
 * view; Deactivate undoes this in reverse. Refresh notifications append new extents to m_extents,
 * where m_current marks the one on display, and Retrace moves that mark before it sets the view.
 * Adding a layer to an empty map starts the list afresh.
 */
#include "core/class_table.h"
#include "core/empty_dispatch.h"
#include "map/view.h"
#include "platform/display_controls.h"
#include "platform/host.h"
#include "platform/view_events.h"

namespace zuvo::platform
{
namespace
{

// A host control with one map, and a memory of the extents that it has shown.
class DisplayControl final : public ComObject<IDisplayControl, EmptyDispatch, ActiveViewEventsSink>
{
public:
    STDMETHODIMP Activate(HWND host, const RECT* bounds) noexcept override
    {
        return Guard([&] {
            Check(m_host->Open(zuvoHook::MapControl, host, bounds));
            m_map = Require(Hook(), &IHookHelper::get_FocusMap);
            m_viewEvents.Connect(this, m_map);
            return put_HasBorder(VARIANT_TRUE);
        });
    }

    STDMETHODIMP Deactivate() noexcept override
    {
        m_viewEvents.Disconnect();
        m_keys.Detach();
        m_map.Reset();
        return m_host->Close();
    }

    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return Hook()->get_hWnd(window); }

    STDMETHODIMP put_HasBorder(VARIANT_BOOL border) noexcept override
    {
        HWND window = Get(Hook(), &IHookHelper::get_hWnd);
        if (!window)
            return E_UNEXPECTED;
        ModifyStyle(window, WS_BORDER, border ? WS_BORDER : 0);
        // Windows caches the frame, so the new border style takes effect only with
        // SWP_FRAMECHANGED.
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return S_OK;
    }

    STDMETHODIMP ShareKeys(long keptKeys, HWND dialog) noexcept override
    {
        return Guard([&] {
            HWND window = Get(Hook(), &IHookHelper::get_hWnd);
            ThrowUnless(IsChild(dialog, window), E_INVALIDARG);
            // An earlier hook goes first, so a second call replaces the kept keys.
            m_keys.Detach();
            ThrowUnless(m_keys.Attach(window, [keptKeys](const Message& message) {
                // The dialog manager sends WM_GETDLGCODE to learn which keys a control wants;
                // keptKeys is the answer, as DLGC bits.
                return message.id == WM_GETDLGCODE ? Reply(keptKeys) : Unhandled;
            }));
        });
    }

    STDMETHODIMP get_ActiveView(IActiveView** view) noexcept override { return AnswerWith(view, ActiveView()); }

    STDMETHODIMP get_Layer(long index, ILayer** layer) noexcept override
    {
        return Answer(layer, [&] { return Require(m_map, &IMap::get_Layer, index); });
    }

    STDMETHODIMP AddLayer(ILayer* layer, long index) noexcept override
    {
        return Guard([&] {
            const auto others = LayersOf(m_map);
            ThrowUnless(m_map, E_UNEXPECTED);
            ThrowUnless(index >= 0 && index <= std::ssize(others), E_INVALIDARG);
            Check(m_map->AddLayer(layer));

            // A map only adds on top.
            while (index-- > 0)
            {
                // Lifts the layers that belong above the new one back over it, lowest first. With
                // A, B, C and index 2, N A B C becomes B N A C and then A B N C.
                Check(m_map->RemoveLayer(others[index]));
                Check(m_map->AddLayer(others[index]));
            }
            if (others.empty())
                StartWith(Require(layer, &ILayer::get_Extent));
        });
    }

    STDMETHODIMP ClearLayers() noexcept override
    {
        return Guard([&] {
            for (const auto& layer : LayersOf(m_map))
                Check(m_map->RemoveLayer(layer));
        });
    }

    STDMETHODIMP Refresh(long phases) noexcept override { return RefreshView(ActiveView(), phases); }
    STDMETHODIMP get_CurrentTool(IUnknown** tool) noexcept override { return Hook()->get_CurrentTool(tool); }
    STDMETHODIMP putref_CurrentTool(IUnknown* tool) noexcept override { return Hook()->putref_CurrentTool(tool); }

    STDMETHODIMP CanRetrace(long steps, VARIANT_BOOL* can) noexcept override
    {
        // With five extents and m_current at 2, steps from -2 to 2 are possible. An empty list
        // allows none, not even 0.
        return AnswerWith(can, m_map && steps >= -m_current && steps < std::ssize(m_extents) - m_current);
    }

    STDMETHODIMP Retrace(long steps) noexcept override
    {
        return Guard([&] {
            ThrowUnless(Get(this, &DisplayControl::CanRetrace, steps), E_INVALIDARG);
            // Moved before the view changes, so that the refresh this causes finds its extent
            // already current and records nothing.
            m_current += steps;
            return ActiveView()->put_Extent(MakeEnvelope(m_extents[m_current]));
        });
    }

    // A drag refreshes the view only when it ends, and a resize keeps the extent that was asked for.
    STDMETHODIMP OnViewRefreshedEvent(IActiveView* view, long, VARIANT, IEnvelope*) noexcept override
    {
        return Guard([&] {
            const Bounds extent = View::From(view)->Transform().Current().extent;
            if (m_extents.empty() || m_extents[m_current] == extent)
                return;
            // A new extent after stepping back discards those ahead: A B C D with B current
            // becomes A B E.
            m_extents.resize(m_current + 1);
            m_extents.push_back(extent);
            ++m_current;
        });
    }

private:
    // Members are destroyed last to first, so m_extents would go before m_viewEvents; this ends
    // the events while the list still exists.
    void FinalRelease() noexcept override { Deactivate(); }

    ComPtr<IHookHelper> Hook() const noexcept { return As<IHookHelper>(m_host); }
    ComPtr<IActiveView> ActiveView() const noexcept { return As<IActiveView>(m_map); }

    void StartWith(IEnvelope* extent)
    {
        // Old extents are in the coordinates of the earlier system. The empty list also makes
        // OnViewRefreshedEvent ignore what the calls below set off.
        m_extents.clear();
        m_current = 0;
        Check(m_map->putref_SpatialReference(Get(extent, &IGeometry::get_SpatialReference)));
        // Without bounds the view keeps its extent and the list stays empty, so nothing is
        // recorded until a layer is next added to an empty map.
        if (const auto bounds = BoundsOf(extent))
        {
            Check(ActiveView()->put_Extent(extent));
            m_extents.push_back(*bounds);
        }
    }

    const ComPtr<IHostControl> m_host = Create<IHostControl>(CLSID_HostControl);
    ComPtr<IMap> m_map;
    EventConnection<IActiveViewEvents> m_viewEvents;
    Subclass m_keys;
    std::vector<Bounds> m_extents;
    // Index into m_extents; 0 while that is empty.
    long m_current = 0;
};

const PlatformClass displayControlClass(CLSID_DisplayControl, CreateInstanceOf<DisplayControl>);

} // namespace
} // namespace zuvo::platform
