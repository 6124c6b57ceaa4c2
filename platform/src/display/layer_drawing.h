#pragma once

#include "platform/layers.h"

namespace zuvo::platform
{

// How a map or a group draws one of its layers: with the layer's transparency and the display's clip.
HRESULT DrawLayer(ILayer* layer, DrawPhase phase, IDisplay* display, ITrackCancel* tracker);

} // namespace zuvo::platform
