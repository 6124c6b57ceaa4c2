// The objects through which commands see a world. None of them is kept by it.
#pragma once

#include "globe/world.h"
#include "platform/draw_stages.h"
#include "platform/surfaces.h"

#include <functional>

namespace zuvo::platform
{

ComPtr<IGlobe> MakeGlobe(World* world);
ComPtr<IPlainScene> MakeScene(World* world, ISpatialReference* system, ISceneGraph* graph);
ComPtr<ISceneViewer> MakeViewer(World* world);
ComPtr<IDrawRegistry> MakeDrawRegistry(World* world);

// `flashMilliseconds` is asked at every flash.
ComPtr<IGlobeDisplay> MakeGlobeDisplay(World* world, std::function<long()> flashMilliseconds);
ComPtr<ISceneGraph> MakeSceneGraph(World* world, ISpatialReference* system, std::function<long()> flashMilliseconds);

// Flashes a shape, a feature or an identify result. S_FALSE when it has nothing to show.
HRESULT FlashIn(World* world, IUnknown* object, const std::function<long()>& flashMilliseconds) noexcept;

} // namespace zuvo::platform
