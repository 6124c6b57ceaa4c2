#pragma once

#include "platform/map.h"

#include <functional>

namespace zuvo::platform
{

// Modal. Lists the map's "My Places", for the user to go to one or to remove it.
void ManageMyPlaces(HWND owner, IMap* map, std::function<void(IGeometry*)> zoomTo);

} // namespace zuvo::platform
