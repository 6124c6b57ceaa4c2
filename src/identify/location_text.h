// The location line of the attribute pane. A unit is a `zuvoUnits` code, a `LocationFormat`, or 0 for none.
#pragma once

#include "platform/map.h"

namespace zuvo
{

// Both answer 0 where there is no counterpart.
long UnitFromMenuId(UINT command) noexcept;
UINT MenuIdFromUnit(long unit) noexcept;

// For a point in the map's system, or for a longitude and a latitude. Empty for a null point.
std::wstring MapLocationText(IPoint* point, long unit, IMap* map);
std::wstring GlobeLocationText(IPoint* point, long unit);

// The point that stands for a shape, in the shape's system; null for null.
ComPtr<IPoint> PointOfShape(IGeometry* shape);

} // namespace zuvo
