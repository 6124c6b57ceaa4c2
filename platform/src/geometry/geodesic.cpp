#include "geometry/geodesic.h"

#include "geometry/quadrature.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

using std::numbers::pi;

// A geodesic as a great circle on Bessel's auxiliary sphere. Arcs count from where it crosses the equator northwards.
// Angles are in radians, and latitudes are reduced ones.
class AuxiliaryCircle
{
public:
    // The heading must have no westward part.
    AuxiliaryCircle(const Spheroid& spheroid, double latitude, double east, double north) noexcept
        : m_spheroid(spheroid), m_east(east * std::cos(latitude)), m_north(std::hypot(north, east * std::sin(latitude)))
    {
    }

    double Length(double from, double to) const noexcept
    {
        return (to - from) * MeanOf([&](double arc) { return MetersInRadian(arc); }, from, to);
    }

    double MetersInRadian(double arc) const noexcept
    {
        const double sine = m_north * std::sin(arc);
        return m_spheroid.semiMajorAxis * std::sqrt(1 - m_spheroid.EccentricitySquared() * (1 - sine * sine));
    }

    // How far the longitude on the spheroid falls behind that on the sphere.
    double Lag(double from, double to) const noexcept
    {
        const auto rate = [&](double arc) { return 1 / (1 + MetersInRadian(arc) / m_spheroid.semiMajorAxis); };
        return m_spheroid.EccentricitySquared() * m_east * (to - from) * MeanOf(rate, from, to);
    }

    // The parts of the heading at the equator.
    double East() const noexcept { return m_east; }
    double North() const noexcept { return m_north; }

private:
    Spheroid m_spheroid;
    double m_east;
    double m_north;
};

struct Shot
{
    double turn;
    Geodesic geodesic;
};

// Follows a geodesic from a southern latitude until it passes northwards through one that is no farther from the
// equator. `dip` is the heading's angle south of east: unlike an azimuth it keeps its digits along the equator.
Shot Shoot(const Spheroid& spheroid, double start, double end, double dip) noexcept
{
    const AuxiliaryCircle circle(spheroid, start, std::cos(dip), -std::sin(dip));
    const double startNorth = -std::sin(dip) * std::cos(start);
    const double endNorth =
        std::sqrt(startNorth * startNorth + std::max(0.0, std::sin(start - end) * std::sin(start + end)));
    const double from = std::atan2(std::sin(start), startNorth);
    const double to = std::atan2(std::sin(end), endNorth);
    const double turn =
        std::atan2(circle.East() * std::sin(end), endNorth) - std::atan2(circle.East() * std::sin(start), startNorth);
    return {turn - circle.Lag(from, to),
            {std::abs(circle.Length(from, to)), 90 + Degrees(dip), Degrees(std::atan2(circle.East(), endNorth))}};
}

// In that arrangement the longitude gained grows with the dip, so bisection finds every geodesic, also next to the
// antipode, where the usual iterations fail.
Geodesic Aim(const Spheroid& spheroid, double start, double end, double turn) noexcept
{
    if (start == 0 && turn <= (1 - spheroid.flattening) * pi)
        return {spheroid.semiMajorAxis * turn, 90, 90};

    constexpr int MostRounds = 120;
    double low = -pi / 2;
    double high = pi / 2;
    for (int round = 0; round < MostRounds && turn > 0; ++round)
    {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (Shoot(spheroid, start, end, middle).turn < turn ? low : high) = middle;
    }
    return Shoot(spheroid, start, end, turn > 0 ? high : low).geodesic;
}

} // namespace

Geodesic GeodesicBetween(const Spheroid& spheroid, const Vertex& from, const Vertex& to) noexcept
{
    // Latitudes within a tenth of a micrometre of the equator are on it.
    const auto reduced = [&](double degrees) {
        constexpr double Negligible = 1e-12;
        return std::abs(degrees) < Negligible ? 0 : ReducedLatitude(spheroid, Radians(degrees));
    };

    // By symmetry the way leads east, from the end that is farther from the equator, and that end is southern.
    const bool reversed = std::abs(from.y) < std::abs(to.y);
    const Vertex& start = reversed ? to : from;
    const Vertex& end = reversed ? from : to;
    const double turn = WrapDegrees(end.x - start.x);
    const bool northern = start.y >= 0;
    Geodesic geodesic =
        Aim(spheroid, -std::abs(reduced(start.y)), reduced(northern ? -end.y : end.y), Radians(std::abs(turn)));

    for (double* azimuth : {&geodesic.startAzimuth, &geodesic.endAzimuth})
    {
        const double eastward = northern ? 180 - *azimuth : *azimuth;
        *azimuth = WrapDegrees((turn < 0 ? -eastward : eastward) + (reversed ? 180 : 0));
    }
    if (reversed)
        std::swap(geodesic.startAzimuth, geodesic.endAzimuth);
    return geodesic;
}

Vertex EndOfGeodesic(const Spheroid& spheroid, const Vertex& from, double azimuth, double length) noexcept
{
    const double latitude = ReducedLatitude(spheroid, Radians(from.y));
    const double east = std::sin(Radians(azimuth));
    const double north = std::cos(Radians(azimuth));
    const AuxiliaryCircle circle(spheroid, latitude, std::abs(east), north);

    constexpr int NewtonRounds = 3;
    const double start = std::atan2(std::sin(latitude), north * std::cos(latitude));
    double end = start + length / spheroid.semiMajorAxis;
    for (int round = 0; round < NewtonRounds; ++round)
        end += (length - circle.Length(start, end)) / circle.MetersInRadian(end);

    const double turn = std::atan2(circle.East() * std::sin(end), std::cos(end)) -
                        std::atan2(circle.East() * std::sin(latitude), north * std::cos(latitude)) -
                        circle.Lag(start, end);
    const double parallel = std::hypot(circle.East(), circle.North() * std::cos(end));
    return {WrapDegrees(from.x + Degrees(east < 0 ? -turn : turn)),
            Degrees(std::atan2(circle.North() * std::sin(end), (1 - spheroid.flattening) * parallel))};
}

} // namespace zuvo::platform
