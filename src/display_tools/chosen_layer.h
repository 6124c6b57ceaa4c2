#pragma once

#include "platform/layer_display_state.h"

namespace zuvo
{

// Made afresh for every use. Throws E_FAIL when there is none.
ComPtr<ILayerDisplayState> DisplayState();

ComPtr<ILayer> SwipeLayer();
ComPtr<ILayer> FlickerLayer();
ComPtr<ILayer> TransparencyLayer();
long FlickerRate();

// The text, and the layer's name when there is a layer.
std::wstring TooltipFor(UINT textId, ILayer* layer);

} // namespace zuvo
