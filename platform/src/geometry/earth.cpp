#include "geometry/earth.h"

namespace zuvo::platform
{

double IsometricLatitude(const Spheroid& spheroid, double latitude) noexcept
{
    const double e = std::sqrt(spheroid.EccentricitySquared());
    return std::asinh(std::tan(latitude)) - e * std::atanh(e * std::sin(latitude));
}

double LatitudeOfIsometric(const Spheroid& spheroid, double isometric) noexcept
{
    // Each round gains more than two digits.
    constexpr int Rounds = 6;
    const double e = std::sqrt(spheroid.EccentricitySquared());
    double spherical = isometric;
    for (int round = 0; round < Rounds; ++round)
        spherical = isometric + e * std::atanh(e * std::tanh(spherical));
    return std::atan(std::sinh(spherical));
}

} // namespace zuvo::platform
