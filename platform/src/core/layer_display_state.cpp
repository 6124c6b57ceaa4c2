/*
 * Publishes a COM class that holds the layers for swipe, flicker and transparency, the flicker
 * rate and the chosen rows. Its instances all work on one SharedState, so a value put through one
 * object is what another one reads. The state is reset by Clear, not by releasing an object.
 */
#include "platform/layer_display_state.h"

#include "core/class_table.h"

namespace zuvo::platform
{
namespace
{

// The initial values here are also what Clear goes back to.
struct SharedState
{
    ComPtr<ILayer> swipeLayer;
    ComPtr<ILayer> flickerLayer;
    ComPtr<ILayer> transparencyLayer;
    long flickerRate = 500;
    Variant chosenRows;
};

// Never destroyed: when the platform is unloaded, the modules of the objects in it may be gone already.
SharedState& State()
{
    // Built on the first call, and once even when several threads arrive together, so it does not
    // depend on the order in which static objects are constructed.
    static auto* const state = new SharedState;
    return *state;
}

class LayerDisplayState final : public ComObject<ILayerDisplayState, IChosenFindRows>
{
public:
    STDMETHODIMP get_SwipeLayer(ILayer** layer) noexcept override { return AnswerWith(layer, m_state.swipeLayer); }
    STDMETHODIMP putref_SwipeLayer(ILayer* layer) noexcept override { return Store(m_state.swipeLayer, layer); }
    STDMETHODIMP get_FlickerLayer(ILayer** layer) noexcept override { return AnswerWith(layer, m_state.flickerLayer); }
    STDMETHODIMP putref_FlickerLayer(ILayer* layer) noexcept override { return Store(m_state.flickerLayer, layer); }
    STDMETHODIMP get_TransparencyLayer(ILayer** layer) noexcept override
    {
        return AnswerWith(layer, m_state.transparencyLayer);
    }
    STDMETHODIMP putref_TransparencyLayer(ILayer* layer) noexcept override
    {
        return Store(m_state.transparencyLayer, layer);
    }
    STDMETHODIMP get_FlickerRate(long* milliseconds) noexcept override
    {
        return AnswerWith(milliseconds, m_state.flickerRate);
    }
    STDMETHODIMP put_FlickerRate(long milliseconds) noexcept override
    {
        return Store(m_state.flickerRate, milliseconds);
    }
    // Replaces the whole state by a fresh one, for every instance at once: the layers are let go
    // and the rate is 500 again. A member added to SharedState is reset without a change here.
    STDMETHODIMP Clear() noexcept override { return Store(m_state, SharedState()); }

    STDMETHODIMP put_ChosenRows(VARIANT rows) noexcept override { return Store(m_state.chosenRows, rows); }
    STDMETHODIMP get_ChosenRows(VARIANT* rows) noexcept override { return AnswerWith(rows, m_state.chosenRows); }

private:
    // Shared, not owned: a layer stays referenced after the object it was set through is gone,
    // until it is replaced or cleared.
    SharedState& m_state = State();
};

const PlatformClass stateClass(CLSID_LayerDisplayState, CreateInstanceOf<LayerDisplayState>);

} // namespace
} // namespace zuvo::platform
