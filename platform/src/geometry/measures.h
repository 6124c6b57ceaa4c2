// Places on paths by their measures, which may rise and fall along them.
#pragma once

#include "geometry/planar.h"

namespace zuvo::platform
{

// At a share of the edge, moved to its right by the offset.
Vertex BesideEdge(const Vertex& a, const Vertex& b, double share, double offset) noexcept;

Path PositionsAtMeasure(const std::vector<Path>& paths, double measure, double offset);
std::vector<Path> PathsBetweenMeasures(const std::vector<Path>& paths, double from, double to);

} // namespace zuvo::platform
