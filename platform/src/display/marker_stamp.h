#pragma once

#include "framework/gdi.h"
#include "platform/symbols.h"

#include <vector>

namespace zuvo::platform
{

// A marker, rendered once with a smooth, darker rim and then copied: GDI needs seconds for 100,000 ellipses.
class MarkerStamp
{
public:
    MarkerStamp(MarkerStyle style, double diameter, COLORREF color);

    // How many pixels it covers on each side of its centre.
    long Reach() const noexcept { return m_reach; }

    // The area lies within the surface.
    void Print(const Surface& surface, const RECT& area, std::span<const POINT> centers) const noexcept;

private:
    long m_reach;
    std::vector<std::uint32_t> m_pixels; // premultiplied
};

} // namespace zuvo::platform
