#pragma once

#include "framework/gdi.h"
#include "platform/geometry.h"

namespace zuvo::platform
{

// A pixel of a coarser view would hold much of the world. A file's coordinates lie within the farthest, which such a
// view shows together with the origin in a hundred pixels; past that the whole file would show as one dot, or not at
// all.
inline constexpr double CoarsestPixel = 1e9;
inline constexpr double FarthestCoordinate = 50 * CoarsestPixel;

// A device position before rounding; it may lie far outside any window.
struct DevicePoint
{
    double x = 0;
    double y = 0;
};

// The nearest pixel, held within the range that GDI accepts.
POINT Rounded(DevicePoint point) noexcept;

// Grown or shrunk about its middle.
Bounds Scaled(const Bounds& bounds, double factor) noexcept;
Bounds Union(const Bounds& a, const Bounds& b) noexcept;

// Which part of the plane a rectangle of pixels shows.
struct Viewport
{
    RECT frame{0, 0, 1, 1};
    Vertex center;
    double unitsPerPixel = 1;

    // The closest view that holds all of `bounds`, within what doubles can resolve.
    static Viewport Fitting(const Bounds& bounds, const RECT& frame) noexcept;

    DevicePoint ToDevice(const Vertex& position) const noexcept
    {
        return {(frame.left + frame.right) / 2.0 + (position.x - center.x) / unitsPerPixel,
                (frame.top + frame.bottom) / 2.0 - (position.y - center.y) / unitsPerPixel};
    }
    RECT ToDevice(const Bounds& bounds) const noexcept;
    Vertex ToMap(POINT pixel) const noexcept;
    Bounds ToMap(const RECT& pixels) const noexcept;
    Bounds Visible() const noexcept { return ToMap(frame); }

    // What lay at `from` then lies at `to`.
    Viewport Panned(POINT from, POINT to) const noexcept;

    // What lies at `anchor` stays there.
    Viewport Zoomed(POINT anchor, double newUnitsPerPixel) const noexcept;
};

} // namespace zuvo::platform
