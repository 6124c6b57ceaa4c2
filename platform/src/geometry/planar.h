// Geometry in the plane of x and y.
#pragma once

#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace zuvo::platform
{

using Path = std::vector<Vertex>;
using Vertices = std::span<const Vertex>;

inline bool SamePlace(const Vertex& a, const Vertex& b) noexcept
{
    return a.x == b.x && a.y == b.y;
}

inline double Separation(const Vertex& a, const Vertex& b) noexcept
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

inline Vertex Between(const Vertex& a, const Vertex& b, double share) noexcept
{
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share), std::lerp(a.z, b.z, share),
            std::lerp(a.m, b.m, share)};
}

// Twice the area of the triangle: positive when `point` is left of the line from `a` to `b`.
inline double Side(const Vertex& a, const Vertex& b, const Vertex& point) noexcept
{
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

inline Bounds Spanning(const Vertex& a, const Vertex& b) noexcept
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline bool Overlap(const Bounds& a, const Bounds& b) noexcept
{
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

inline bool Covers(const Bounds& outer, const Bounds& inner) noexcept
{
    return outer.xMin <= inner.xMin && inner.xMax <= outer.xMax && outer.yMin <= inner.yMin && inner.yMax <= outer.yMax;
}

void Grow(std::optional<Bounds>& bounds, const Bounds& more) noexcept;
void Grow(std::optional<Bounds>& bounds, Vertices more) noexcept;

bool OnEdge(const Vertex& point, const Vertex& a, const Vertex& b) noexcept;
double DistanceToEdge(const Vertex& point, const Vertex& a, const Vertex& b) noexcept;

// Whether each edge passes from one side of the other to the opposite side; touching is not crossing.
bool EdgesCross(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) noexcept;

double PathLength(Vertices path) noexcept;

enum class Location
{
    Outside,
    OnBoundary,
    Inside,
};

Location LocateInRing(const Vertex& point, Vertices ring) noexcept;

// For geometries in one system. An empty one meets nothing, and has no distance: that throws E_FAIL.
bool ShapesIntersect(IGeometry* a, IGeometry* b);
double DistanceBetweenShapes(IGeometry* a, IGeometry* b);

} // namespace zuvo::platform
