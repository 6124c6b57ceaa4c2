// Finding the feature under a click, and its values. Every failing step throws.
#pragma once

#include "measure/map_ruler.h"
#include "measure/measure_sums.h"
#include "platform/map.h"

namespace zuvo
{

double PixelsToMapDistance(IActiveView* view, long pixels);

// A copy of the nearest shape within the radius, in the map's system: any point before a line, and any line before a
// polygon. Null when there is none. Polygons on a geographic map do not count, for their area would be in degrees.
ComPtr<IGeometry> FindFeature(IMap* map, IPoint* click, double radius);

MeasureStep MeasureFeature(IGeometry* shape, const MapRuler::Setup& setup);

} // namespace zuvo
