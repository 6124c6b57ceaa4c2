// GDI is slow, and then wrong, with coordinates far outside its target, so shapes are cut to size first.
#pragma once

#include "display/viewport.h"

#include <vector>

namespace zuvo::platform
{

// Paths or rings in the form that PolyPolyline and PolyPolygon take.
struct PixelPaths
{
    std::vector<POINT> points;
    std::vector<int> counts;

    void Clear() noexcept
    {
        points.clear();
        counts.clear();
    }
};

// Adds the stretches of the path that lie inside the box.
void AddClippedPath(std::span<const DevicePoint> path, const RECT& box, PixelPaths& paths);

// Adds the ring, which follows the edge of the box wherever it left it.
void AddClippedRing(std::span<const DevicePoint> ring, const RECT& box, PixelPaths& rings);

} // namespace zuvo::platform
