// The objects through which commands see a world. None of them is kept by it.
#pragma once

#include "globe/world.h"

namespace zuvo::platform
{

ComPtr<IGlobe> MakeGlobe(World* world);
ComPtr<ISceneViewer> MakeViewer(World* world);

// `flashMilliseconds` is asked at every flash.
ComPtr<IGlobeDisplay> MakeGlobeDisplay(World* world, std::function<long()> flashMilliseconds);

} // namespace zuvo::platform
