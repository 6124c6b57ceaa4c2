/*
 * Cuts paths and rings to a box and appends what is left as rounded pixels. A path is cut segment
 * by segment and may fall into several pieces, while a ring is cut as a whole against one edge
 * after another and stays a single ring. `Begin` opens an entry in the counts and `Extend` grows
 * the last one, so the counts add up to the number of points.
 */
#include "display/clipping.h"

#include <algorithm>
#include <array>

namespace zuvo::platform
{
namespace
{

// The half plane on the inner side of one edge of the box.
struct Edge
{
    double DevicePoint::*axis;
    double limit;
    // 1 or -1, to turn the comparison round for the far edges. With a right edge at 100, x = 120
    // gives -20 and is outside; x = 100 gives 0 and is inside.
    double inward;

    bool Holds(const DevicePoint& point) const noexcept { return (point.*axis - limit) * inward >= 0; }

    DevicePoint Crossing(const DevicePoint& a, const DevicePoint& b) const noexcept
    {
        // Callers pass ends on different sides of the edge, so the divisor is not zero. From 80 to
        // 120 with the limit 100 the share is 0.5.
        const double share = (limit - a.*axis) / (b.*axis - a.*axis);
        DevicePoint crossing{a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
        // Set exactly, as the computed value may miss the edge by a rounding error.
        crossing.*axis = limit;
        return crossing;
    }
};

std::array<Edge, 4> EdgesOf(const RECT& box) noexcept
{
    return {{{&DevicePoint::x, static_cast<double>(box.left), 1},
             {&DevicePoint::x, static_cast<double>(box.right), -1},
             {&DevicePoint::y, static_cast<double>(box.top), 1},
             {&DevicePoint::y, static_cast<double>(box.bottom), -1}}};
}

// False when nothing of the segment is left.
bool ClipSegment(DevicePoint& a, DevicePoint& b, const std::array<Edge, 4>& edges) noexcept
{
    // Each edge works on ends already cut by the ones before. In a box from 0 to 100, (-50,
    // 50)-(150, 150) becomes (0, 75)-(150, 150), then (0, 75)-(100, 125), then (0, 75)-(50, 100).
    for (const Edge& edge : edges)
    {
        const bool holdsA = edge.Holds(a);
        const bool holdsB = edge.Holds(b);
        if (!holdsA && !holdsB)
            return false;
        if (holdsA != holdsB)
            (holdsA ? b : a) = edge.Crossing(a, b);
    }
    return true;
}

bool EndsAt(const PixelPaths& paths, POINT pixel) noexcept
{
    return !paths.points.empty() && paths.points.back().x == pixel.x && paths.points.back().y == pixel.y;
}

// GDI refuses a whole call for one path of a single point, so each starts with two.
void Begin(PixelPaths& paths, POINT first, POINT second)
{
    paths.points.insert(paths.points.end(), {first, second});
    paths.counts.push_back(2);
}

void Extend(PixelPaths& paths, POINT pixel)
{
    if (EndsAt(paths, pixel))
        return;
    paths.points.push_back(pixel);
    ++paths.counts.back();
}

} // namespace

void AddClippedPath(std::span<const DevicePoint> path, const RECT& box, PixelPaths& paths)
{
    const auto edges = EdgesOf(box);
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        DevicePoint from = path[i - 1];
        DevicePoint to = path[i];
        if (!ClipSegment(from, to, edges))
            continue;
        // A segment that starts on the last pixel continues that path; after a gap a new one
        // begins.
        if (EndsAt(paths, Rounded(from)))
            Extend(paths, Rounded(to));
        else
            Begin(paths, Rounded(from), Rounded(to));
    }
}

void AddClippedRing(std::span<const DevicePoint> ring, const RECT& box, PixelPaths& rings)
{
    // Owns the points that `ring` views after the first cut. `kept` must be complete before it
    // replaces them, as the loop still reads the old ones.
    std::vector<DevicePoint> clipped;
    for (const Edge& edge : EdgesOf(box))
    {
        // Also true for an empty ring, so `back()` below always has a point.
        if (std::ranges::all_of(ring, [&](const DevicePoint& point) { return edge.Holds(point); }))
            continue;
        std::vector<DevicePoint> kept;
        // Starting from the last point includes the side that closes the ring.
        DevicePoint previous = ring.back();
        for (const DevicePoint& point : ring)
        {
            if (edge.Holds(point) != edge.Holds(previous))
                kept.push_back(edge.Crossing(previous, point));
            if (edge.Holds(point))
                kept.push_back(point);
            previous = point;
        }
        clipped = std::move(kept);
        ring = clipped;
    }
    if (ring.size() < 3)
        return;
    Begin(rings, Rounded(ring[0]), Rounded(ring[1]));
    for (const DevicePoint& point : ring.subspan(2))
        Extend(rings, Rounded(point));
}

} // namespace zuvo::platform
