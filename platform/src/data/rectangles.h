/*
 * Tests and combines upright rectangles given by their least and greatest coordinates; edges count
 * as part of a rectangle.
 */
#pragma once

#include "platform/geometry.h"

#include <algorithm>

namespace zuvo::platform
{

inline bool Encloses(const Bounds& outer, const Bounds& inner) noexcept
{
    return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && outer.xMax >= inner.xMax && outer.yMax >= inner.yMax;
}

inline Bounds Grown(const Bounds& bounds, double margin) noexcept
{
    return {bounds.xMin - margin, bounds.yMin - margin, bounds.xMax + margin, bounds.yMax + margin};
}

// Nothing for two that do not touch.
inline std::optional<Bounds> CommonPart(const Bounds& a, const Bounds& b) noexcept
{
    const Bounds common{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
                        std::min(a.yMax, b.yMax)};
    // Ranges 0 to 4 and 4 to 6 share an edge of width 0, which still counts; 0 to 4 and 5 to 6
    // give width -1, so nothing.
    return common.Width() >= 0 && common.Height() >= 0 ? std::optional(common) : std::nullopt;
}

} // namespace zuvo::platform
