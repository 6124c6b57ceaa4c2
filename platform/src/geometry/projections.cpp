/*
 * Converts single positions between degrees on WGS 1984 and the metres of several map grids,
 * without any shared state. UTM goes through a sphere: degrees become complex coordinates of a
 * spherical transverse Mercator map, and a short sine series then corrects them for the ellipsoid;
 * the way back undoes this in reverse order. In those complex numbers the real part runs north and
 * the imaginary part east. Several range checks are negated comparisons, so that NaN fails them
 * too.
 */
#include "geometry/projections.h"

#include "geometry/geodesic.h"

#include <algorithm>
#include <array>
#include <complex>

namespace zuvo::platform
{
namespace
{

using std::numbers::pi;

// Krüger's series in the third flattening. Four terms are good to a micrometre within a zone.
using Series = std::array<double, 4>;
// About 0.00168, so each further power is some 600 times smaller.
constexpr double N = Wgs84.flattening / (2 - Wgs84.flattening);
constexpr double N2 = N * N;
constexpr double N3 = N2 * N;
constexpr double N4 = N3 * N;
constexpr Series ToGrid{N / 2 - 2 * N2 / 3 + 5 * N3 / 16 + 41 * N4 / 180, 13 * N2 / 48 - 3 * N3 / 5 + 557 * N4 / 1440,
                        61 * N3 / 240 - 103 * N4 / 140, 49561 * N4 / 161280};
// Signed for subtraction: FromUtm takes this sum away, while ToUtm adds its own.
constexpr Series FromGrid{N / 2 - 2 * N2 / 3 + 37 * N3 / 96 - N4 / 360, N2 / 48 + N3 / 15 - 437 * N4 / 1440,
                          17 * N3 / 480 - 37 * N4 / 840, 4397 * N4 / 161280};

constexpr double UtmScale = 0.9996;
// The radius of a circle as long as the meridian, times the scale: about 6,364,902 m. A quarter
// turn puts the pole at a northing of about 9,997,965.
constexpr double UtmRadius = UtmScale * Wgs84.semiMajorAxis / (1 + N) * (1 + N2 / 4 + N4 / 64);
constexpr double FalseEasting = 500'000;
constexpr double FalseNorthingSouth = 10'000'000;

// Degrees from the central meridian, beyond which the series loses the millimetre.
constexpr double UtmReach = 45;

// Lets a position on the rim of a projection's range survive a round trip.
constexpr double Rounding = 1e-9;

// Sums terms[k] * sin(2 * (k + 1) * angle) from the last term to the first, with just one sine and
// one cosine.
std::complex<double> SumOfSines(const Series& terms, std::complex<double> angle) noexcept
{
    // Clenshaw's recurrence.
    const std::complex<double> twiceCosine = 2.0 * std::cos(2.0 * angle);
    std::complex<double> sum, previous;
    // The exchange hands the old sum to `previous` only after the new one has been computed from
    // both.
    for (auto term = terms.rbegin(); term != terms.rend(); ++term)
        previous = std::exchange(sum, *term + twiceCosine * sum - previous);
    return sum * std::sin(2.0 * angle);
}

double CentralMeridian(UtmZone zone) noexcept
{
    // Zone 1 gives 0.5 * 6 - 180 = -177, zone 31 gives 3.
    return (zone.number - 0.5) * UtmZone::Width - 180;
}

double FalseNorthing(UtmZone zone) noexcept
{
    return zone.north ? 0 : FalseNorthingSouth;
}

} // namespace

Vertex ToUtm(UtmZone zone, Vertex position) noexcept
{
    // Wrapping makes 179 degrees lie 4 west of zone 1's meridian, not 356 east.
    const double offset = WrapDegrees(position.x - CentralMeridian(zone));
    if (!(std::abs(offset) <= UtmReach && std::abs(position.y) <= 90))
        return Nowhere(position);

    // The tangent of the conformal latitude, which carries the ellipsoid onto the sphere.
    const double tangent = std::sinh(IsometricLatitude(Wgs84, Radians(position.y)));
    const double cosine = std::cos(Radians(offset));
    const std::complex<double> sphere(std::atan2(tangent, cosine),
                                      std::asinh(std::sin(Radians(offset)) / std::hypot(tangent, cosine)));
    const std::complex<double> grid = UtmRadius * (sphere + SumOfSines(ToGrid, sphere));
    return {FalseEasting + grid.imag(), FalseNorthing(zone) + grid.real(), position.z, position.m};
}

Vertex FromUtm(UtmZone zone, Vertex position) noexcept
{
    const std::complex<double> grid((position.y - FalseNorthing(zone)) / UtmRadius,
                                    (position.x - FalseEasting) / UtmRadius);
    // A real part of pi / 2 is the pole. ToUtm stays below 1 in the other direction: 45 degrees
    // off at the equator gives about 0.88.
    if (!(std::abs(grid.real()) <= pi / 2 + Rounding && std::abs(grid.imag()) <= 1))
        return Nowhere(position);

    const std::complex<double> sphere = grid - SumOfSines(FromGrid, grid);
    const double east = std::sinh(sphere.imag());
    // Just past the pole the cosine turns negative, which would throw the longitude to the far
    // side.
    const double cosine = std::abs(std::cos(sphere.real()));
    const double isometric = std::asinh(std::sin(sphere.real()) / std::hypot(east, cosine));
    return {WrapDegrees(CentralMeridian(zone) + Degrees(std::atan2(east, cosine))),
            Degrees(LatitudeOfIsometric(Wgs84, isometric)), position.z, position.m};
}

Vertex ToWebMercator(Vertex position) noexcept
{
    const double north = std::asinh(std::tan(Radians(position.y)));
    // Latitude needs its own test because the tangent repeats: 100 degrees would give about -2.44
    // and land in the south.
    if (!(HasPlace(position) && std::abs(position.y) < 90 && std::abs(north) <= pi + Rounding))
        return Nowhere(position);
    return {Wgs84.semiMajorAxis * Radians(position.x), Wgs84.semiMajorAxis * north, position.z, position.m};
}

Vertex FromWebMercator(Vertex position) noexcept
{
    if (!HasPlace(position))
        return Nowhere(position);
    return {Degrees(position.x / Wgs84.semiMajorAxis), Degrees(std::atan(std::sinh(position.y / Wgs84.semiMajorAxis))),
            position.z, position.m};
}

Vertex ToAzimuthal(const Vertex& center, Vertex position) noexcept
{
    if (!IsOnEarth(center) || !IsOnEarth(position))
        return Nowhere(position);
    const Geodesic way = GeodesicBetween(Wgs84, center, position);
    const double azimuth = Radians(way.startAzimuth);
    // Azimuths run clockwise from north, so the sine gives x: 1000 m at 90 degrees is (1000, 0).
    return {way.length * std::sin(azimuth), way.length * std::cos(azimuth), position.z, position.m};
}

Vertex FromAzimuthal(const Vertex& center, Vertex position) noexcept
{
    const double length = std::hypot(position.x, position.y);
    // Half the equator; no two places are farther apart along the surface.
    if (!IsOnEarth(center) || !(length <= pi * Wgs84.semiMajorAxis))
        return Nowhere(position);
    const Vertex end = EndOfGeodesic(Wgs84, center, Degrees(std::atan2(position.x, position.y)), length);
    return {WrapDegrees(end.x), end.y, position.z, position.m};
}

Vertex ToPolarGrid(Vertex position) noexcept
{
    constexpr double ScaleAtPole = 0.994;
    constexpr double FalseOrigin = 2'000'000;
    const double e = std::sqrt(Wgs84.EccentricitySquared());
    // The exponential falls to 0 at the pole, which lands on the false origin.
    const double radius = 2 * ScaleAtPole * Wgs84.semiMajorAxis / (1 - Wgs84.flattening) *
                          std::exp(-e * std::atanh(e) - IsometricLatitude(Wgs84, Radians(std::abs(position.y))));
    const double along = radius * std::cos(Radians(position.x));
    // The Greenwich meridian runs down the northern grid and up the southern one, which also takes
    // the equator.
    return {FalseOrigin + radius * std::sin(Radians(position.x)), FalseOrigin + (position.y > 0 ? -along : along),
            position.z, position.m};
}

} // namespace zuvo::platform
