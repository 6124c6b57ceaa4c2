/*
 * Converts between map coordinates and pixels, and derives new views by fitting, panning and
 * zooming. A view is a centre, a scale and a frame of pixels, and the methods return a new one
 * instead of changing their own. Map y grows upwards and pixel y downwards, hence the opposite
 * signs for y. Fitting and Zoomed pass their scale through Limited, so that it stays above zero
 * and can be divided by.
 */
#include "display/viewport.h"

#include <algorithm>
#include <cmath>

namespace zuvo::platform
{
namespace
{

constexpr double FarthestPixel = 1 << 26;

// Relative to the coordinates, so that neighbouring pixels still have different ones.
constexpr double FinestPixel = 1e-11;

double Limited(double unitsPerPixel, const Vertex& center) noexcept
{
    // About a centre at (500000, 5000000) the finest scale is 1e-11 * 5000000 = 0.00005 units. The
    // 1.0 keeps it above zero near the origin.
    const double finest = FinestPixel * std::max({std::abs(center.x), std::abs(center.y), 1.0});
    // The finest scale is applied last and so wins if the two limits conflict.
    return std::max(std::min(unitsPerPixel, CoarsestPixel), finest);
}

long Rounded(double coordinate) noexcept
{
    const double held = coordinate > -FarthestPixel ? std::min(coordinate, FarthestPixel) : -FarthestPixel; // or NaN

    // Cutting a positive number rounds halves alike on both sides of 0, and is much quicker than `std::floor`.
    constexpr double Offset = FarthestPixel + 0.5;
    // The sum is at least 0.5, so the cast rounds down: 2.5 becomes 3 and -2.5 becomes -2. At most
    // it is 2^27 + 0.5, which fits a 32-bit long.
    return static_cast<long>(held + Offset) - static_cast<long>(FarthestPixel);
}

} // namespace

POINT Rounded(DevicePoint point) noexcept
{
    return {Rounded(point.x), Rounded(point.y)};
}

Bounds Scaled(const Bounds& bounds, double factor) noexcept
{
    // Half of the growth goes to either side: a width of 10 and a factor of 2 add 5 left and
    // right.
    const double dx = bounds.Width() * (factor - 1) / 2;
    const double dy = bounds.Height() * (factor - 1) / 2;
    return {bounds.xMin - dx, bounds.yMin - dy, bounds.xMax + dx, bounds.yMax + dy};
}

Bounds Union(const Bounds& a, const Bounds& b) noexcept
{
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

Viewport Viewport::Fitting(const Bounds& bounds, const RECT& frame) noexcept
{
    // The larger ratio lets both sides fit: 1000 by 200 units in 100 by 100 pixels need 10 units
    // per pixel. Bounds without extent give 0, which Limited raises.
    const double unitsPerPixel =
        std::max(bounds.Width() / std::max(Width(frame), 1L), bounds.Height() / std::max(Height(frame), 1L));
    return {frame, bounds.Center(), Limited(unitsPerPixel, bounds.Center())};
}

RECT Viewport::ToDevice(const Bounds& bounds) const noexcept
{
    const POINT topLeft = Rounded(ToDevice(Vertex{bounds.xMin, bounds.yMax}));
    const POINT bottomRight = Rounded(ToDevice(Vertex{bounds.xMax, bounds.yMin}));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Vertex Viewport::ToMap(POINT pixel) const noexcept
{
    return {center.x + (pixel.x - (frame.left + frame.right) / 2.0) * unitsPerPixel,
            center.y - (pixel.y - (frame.top + frame.bottom) / 2.0) * unitsPerPixel};
}

Bounds Viewport::ToMap(const RECT& pixels) const noexcept
{
    const Vertex a = ToMap(POINT{pixels.left, pixels.top});
    const Vertex b = ToMap(POINT{pixels.right, pixels.bottom});
    // The top pixel has the larger y, and Union sorts the two corners into minimum and maximum.
    return Union({a.x, a.y, a.x, a.y}, {b.x, b.y, b.x, b.y});
}

Viewport Viewport::Panned(POINT from, POINT to) const noexcept
{
    // The centre moves against the drag: 10 pixels to the right at 2 units per pixel shift it 20
    // units to the left.
    return {
        frame, {center.x - (to.x - from.x) * unitsPerPixel, center.y + (to.y - from.y) * unitsPerPixel}, unitsPerPixel};
}

Viewport Viewport::Zoomed(POINT anchor, double newUnitsPerPixel) const noexcept
{
    const Vertex fixed = ToMap(anchor);
    const double limited = Limited(newUnitsPerPixel, fixed);
    const double ratio = limited / unitsPerPixel;
    // The centre's distance from the anchor shrinks with the scale. With the anchor at 100, the
    // centre at 60 and the scale going from 2 to 1, the centre moves to 80, and the anchor stays
    // 20 pixels from it.
    return {frame, {fixed.x + (center.x - fixed.x) * ratio, fixed.y + (center.y - fixed.y) * ratio}, limited};
}

} // namespace zuvo::platform
