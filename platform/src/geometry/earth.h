// The figure of the earth, and angles on it.
#pragma once

#include "platform/spatial_reference.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zuvo::platform
{

inline constexpr Spheroid Wgs84{6'378'137, 1 / 298.257223563};

constexpr double Radians(double degrees) noexcept
{
    return degrees * (std::numbers::pi / 180);
}

constexpr double Degrees(double radians) noexcept
{
    return radians * (180 / std::numbers::pi);
}

// The same direction, from -180 to 180 degrees.
inline double WrapDegrees(double degrees) noexcept
{
    return std::remainder(degrees, 360);
}

inline bool HasPlace(const Vertex& vertex) noexcept
{
    return std::isfinite(vertex.x) && std::isfinite(vertex.y);
}

inline bool IsOnEarth(const Vertex& degrees) noexcept
{
    return HasPlace(degrees) && std::abs(degrees.y) <= 90;
}

inline Vertex Nowhere(Vertex vertex = {}) noexcept
{
    vertex.x = vertex.y = std::numeric_limits<double>::quiet_NaN();
    return vertex;
}

// The latitude on the sphere that the spheroid becomes when it is stretched along its axis, in radians.
inline double ReducedLatitude(const Spheroid& spheroid, double latitude) noexcept
{
    return std::atan2((1 - spheroid.flattening) * std::sin(latitude), std::cos(latitude));
}

// The northing of Mercator's projection on a spheroid of radius 1. Latitudes are in radians.
double IsometricLatitude(const Spheroid& spheroid, double latitude) noexcept;
double LatitudeOfIsometric(const Spheroid& spheroid, double isometric) noexcept;

} // namespace zuvo::platform
