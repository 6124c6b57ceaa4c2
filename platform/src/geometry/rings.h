// The rings of a polygon. None is without vertices.
#pragma once

#include "geometry/planar.h"

namespace zuvo::platform
{

// A ring inside an odd number of others counts as a hole.
double AreaOfRings(const std::vector<Path>& rings);

// Nothing when the rings have no area.
std::optional<Vertex> CentroidOfRings(const std::vector<Path>& rings);

// Closed rings over the same ground that cross neither themselves nor each other. What has fewer than three corners
// is left out.
std::vector<Path> SimpleRingsOf(Vertices ring);

} // namespace zuvo::platform
