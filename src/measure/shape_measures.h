// The arithmetic of the measurements on a globe or in a scene.
#pragma once

#include "platform/globe_picking.h"

#include <span>
#include <vector>

namespace zuvo
{

// Of a ring of geocentric points on the sphere of radius 1, whichever way it winds. A ring that holds more than 60 % of
// the sphere is taken to hold the rest.
double SphericalArea(std::span<const WKSPointZ> ring) noexcept;

// What `MeasureDialogHelper::MeasureGeometry` tells of a shape, which stays as it is. Throws.
std::vector<double> MeasuresOf(IGeometry* shape);

} // namespace zuvo
