/*
 * Computes the pixels of one marker once and blends them onto a surface at each centre. The
 * constructor turns the distance from the marker's edge into coverage and a darker rim, and stores
 * the square row by row. `Print` cuts that square to the area and relies on the same side length,
 * twice the reach plus one.
 */
#include "display/marker_stamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::platform
{
namespace
{

constexpr double LargestDiameter = 512;
constexpr double SmallestRimmedRadius = 2;
constexpr double RimBrightness = 0.55;
constexpr std::uint32_t Opaque = 255;

// How far inside the marker's edge a position lies, in pixels.
double Depth(MarkerStyle style, double radius, double x, double y) noexcept
{
    switch (style)
    {
    case MarkerStyle::Square:
        return radius - std::max(std::abs(x), std::abs(y));
    case MarkerStyle::Diamond:
        // Divided to get the distance at right angles to the slanted side.
        return (radius - std::abs(x) - std::abs(y)) / std::numbers::sqrt2;
    default:
        return radius - std::hypot(x, y);
    }
}

std::uint32_t Over(std::uint32_t top, std::uint32_t below) noexcept
{
    const std::uint32_t alpha = top >> 24;
    if (alpha == Opaque)
        return top;

    // Two channels at a time.
    constexpr std::uint32_t Pair = 0x00FF00FF;
    // With 256 the division is a shift, and an alpha of 0 leaves the pixel below unchanged. An
    // alpha of 128 turns a channel of 200 into 100.
    const std::uint32_t rest = 256 - alpha;
    return top + (((below & Pair) * rest >> 8) & Pair) + (((below >> 8) & Pair) * rest & ~Pair);
}

} // namespace

MarkerStamp::MarkerStamp(MarkerStyle style, double diameter, COLORREF color)
{
    const double radius = std::clamp(diameter, 1.0, LargestDiameter) / 2;
    // Farther pixels would have no cover. A diameter of 5 gives a reach of 2, and 6 gives 3, with
    // half cover at the outermost pixel on the axis.
    m_reach = static_cast<long>(std::ceil(radius - 0.5));
    for (long y = -m_reach; y <= m_reach; ++y)
    {
        for (long x = -m_reach; x <= m_reach; ++x)
        {
            const double depth = Depth(style, radius, x, y);
            const double cover = std::clamp(depth + 0.5, 0.0, 1.0);
            // The rim is one pixel wide: brightness rises from its lowest at depth 0.5 to full at
            // 1.5.
            const double core = radius < SmallestRimmedRadius ? 1 : std::clamp(depth - 0.5, 0.0, 1.0);
            // Colours are multiplied by the cover here, as `Over` adds them without weighting; no
            // channel exceeds alpha, so the sums stay within a byte.
            const double light = cover * std::lerp(RimBrightness, 1.0, core);
            const auto channel = [](double value) { return static_cast<std::uint32_t>(value); };
            m_pixels.push_back(channel(Opaque * cover) << 24 | channel(GetRValue(color) * light) << 16 |
                               channel(GetGValue(color) * light) << 8 | channel(GetBValue(color) * light));
        }
    }
}

void MarkerStamp::Print(const Surface& surface, const RECT& area, std::span<const POINT> centers) const noexcept
{
    const auto target = surface.Pixels();
    const long side = 2 * m_reach + 1;
    for (const POINT center : centers)
    {
        const POINT corner{center.x - m_reach, center.y - m_reach};
        // Only `area` limits the loops, so it must lie within the surface. A marker wholly outside
        // it leaves them empty.
        const long left = std::max(corner.x, area.left);
        const long right = std::min(corner.x + side, area.right);
        const long bottom = std::min(corner.y + side, area.bottom);
        for (long y = std::max(corner.y, area.top); y < bottom; ++y)
        {
            std::uint32_t* row = target.data() + y * surface.Size().cx;
            const std::uint32_t* stampRow = m_pixels.data() + (y - corner.y) * side;
            for (long x = left; x < right; ++x)
                row[x] = Over(stampRow[x - corner.x], row[x]);
        }
    }
}

} // namespace zuvo::platform
