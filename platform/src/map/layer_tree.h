// Walks through layers and the groups among them.
#pragma once

#include "platform/layers.h"

namespace zuvo::platform
{

using Layers = std::vector<ComPtr<ILayer>>;

// Each group comes before its layers.
Layers Flattened(const Layers& layers);

// Whether the layer is among them, and it and every group around it is switched on and within its scale range.
bool IsShownAmong(const Layers& layers, ILayer* layer, double scale);
bool IsShown(ILayer* layer, double scale);

ComPtr<IEnumLayer> EnumerationOf(Layers layers);

} // namespace zuvo::platform
