// The shortest way between two positions on a spheroid. Lengths are in metres, all angles in degrees.
#pragma once

#include "geometry/earth.h"

namespace zuvo::platform
{

struct Geodesic
{
    double length = 0;
    double startAzimuth = 0;
    double endAzimuth = 0;
};

Geodesic GeodesicBetween(const Spheroid& spheroid, const Vertex& from, const Vertex& to) noexcept;
Vertex EndOfGeodesic(const Spheroid& spheroid, const Vertex& from, double azimuth, double length) noexcept;

} // namespace zuvo::platform
