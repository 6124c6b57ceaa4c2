// Map projections of WGS 1984, between degrees and metres. They keep z and m, and answer `Nowhere` outside their
// range.
#pragma once

#include "geometry/earth.h"

namespace zuvo::platform
{

struct UtmZone
{
    static constexpr long Count = 60;
    static constexpr double Width = 360.0 / Count;

    long number = 1;
    bool north = true;
};

Vertex ToUtm(UtmZone zone, Vertex position) noexcept;
Vertex FromUtm(UtmZone zone, Vertex position) noexcept;

// The map is a square, which ends near 85 degrees. Longitudes past the antimeridian carry on beside it.
Vertex ToWebMercator(Vertex position) noexcept;
Vertex FromWebMercator(Vertex position) noexcept;

// Distance and azimuth from the centre are those of the geodesic.
Vertex ToAzimuthal(const Vertex& center, Vertex position) noexcept;
Vertex FromAzimuthal(const Vertex& center, Vertex position) noexcept;

// The universal polar stereographic grid of the nearer pole.
Vertex ToPolarGrid(Vertex position) noexcept;

} // namespace zuvo::platform
