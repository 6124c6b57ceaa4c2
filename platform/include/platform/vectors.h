// Arithmetic on positions and directions in space.
#pragma once

#include "platform/globe_picking.h"

#include <cmath>

// Treats WKSPointZ as a plain Cartesian vector: the operators work component by component, and
// length and direction are built on the dot product and scaling.
constexpr WKSPointZ operator+(const WKSPointZ& a, const WKSPointZ& b) noexcept
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr WKSPointZ operator-(const WKSPointZ& a, const WKSPointZ& b) noexcept
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr WKSPointZ operator*(const WKSPointZ& a, double factor) noexcept
{
    return {a.x * factor, a.y * factor, a.z * factor};
}

namespace zuvo
{

constexpr double Dot(const WKSPointZ& a, const WKSPointZ& b) noexcept
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed: x cross y gives z, and swapping the arguments flips the sign. Parallel inputs give
// zero.
constexpr WKSPointZ Cross(const WKSPointZ& a, const WKSPointZ& b) noexcept
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(const WKSPointZ& a) noexcept
{
    return std::sqrt(Dot(a, a));
}

// Zero stays zero.
inline WKSPointZ Normalized(const WKSPointZ& a) noexcept
{
    const double length = Length(a);
    // A NaN length fails this test too, so such a vector comes back unchanged.
    return length > 0 ? a * (1 / length) : a;
}

} // namespace zuvo
