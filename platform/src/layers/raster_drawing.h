#pragma once

#include "platform/layers.h"

namespace zuvo::platform
{

// Gives each pixel of the display the colour of the cell under it, in whatever system the display is.
void DrawRaster(IRaster* raster, IDisplay* display, ITrackCancel* tracker);

} // namespace zuvo::platform
