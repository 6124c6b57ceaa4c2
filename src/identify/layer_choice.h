// What the entries of the "Identify from" list stand for.
#pragma once

#include "platform/map.h"

namespace zuvo
{

// The item data of the fixed entries, and the values of "IdentifyLayerDefault".
enum class LayerMode : long
{
    TopMost = 0, // the visible layers, of which a run stops at the first with results
    Visible = 1,
    Selectable = 2,
    All = 3,
};

LayerMode ReadIdentifyLayerDefault();

// From the top, with the layers of a group in place of the group.
BaseArray<ILayer*> LayersOfMode(IBasicMap* map, LayerMode mode);

// Whether a layer is just its sublayers, without results of its own.
bool IsMereContainer(ILayer* layer) noexcept;

// The unit code in which a map's locations are shown at first; 0 for none.
long GetMapUnits(IBasicMap* map) noexcept;

} // namespace zuvo
