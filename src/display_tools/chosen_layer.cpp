/*
 * Reads the chosen layers and the flicker rate from a display state object. Each getter goes
 * through DisplayState, so a missing object throws instead of passing for an unset layer.
 */
#include "display_tools/chosen_layer.h"

#include "module/module.h"

namespace zuvo
{

ComPtr<ILayerDisplayState> DisplayState()
{
    auto state = TryCreate<ILayerDisplayState>(CLSID_LayerDisplayState);
    ThrowUnless(state);
    return state;
}

ComPtr<ILayer> SwipeLayer()
{
    return Get(DisplayState(), &ILayerDisplayState::get_SwipeLayer);
}

ComPtr<ILayer> FlickerLayer()
{
    return Get(DisplayState(), &ILayerDisplayState::get_FlickerLayer);
}

ComPtr<ILayer> TransparencyLayer()
{
    return Get(DisplayState(), &ILayerDisplayState::get_TransparencyLayer);
}

long FlickerRate()
{
    // A negative rate counts as 0: -5 gives 0.
    return std::max(Get(DisplayState(), &ILayerDisplayState::get_FlickerRate), 0L);
}

std::wstring TooltipFor(UINT textId, ILayer* layer)
{
    const std::wstring text = ResourceText(textId);
    return layer ? text + L" : " + Get(layer, &ILayer::get_Name) : text;
}

} // namespace zuvo
