/*
 * Converts lengths and areas between units by way of metres and square metres. One table gives the
 * size of a length unit and its matching area unit; area factors are the squares of those sizes,
 * save for acres, ares and hectares, which no row matches. An unknown unit has size zero, and a
 * conversion from or to it returns the value unchanged.
 */
#include "platform/units.h"

#include "geometry/earth.h"

namespace
{

constexpr double Inch = 0.0254;
constexpr double Foot = 12 * Inch;
constexpr double Yard = 3 * Foot;
constexpr double Mile = 1760 * Yard;

struct LengthUnit
{
    zuvoUnits unit;
    double meters;
    zuvoAreaUnits square;
};

// A decimal degree counts as one degree of arc along the equator, about 111,320 metres, whatever
// the latitude. Unknown in the last column marks a length unit without a matching area unit.
constexpr LengthUnit LengthUnits[] = {
    {zuvoUnits::Inches, Inch, zuvoAreaUnits::SquareInches},
    {zuvoUnits::Points, Inch / 72, zuvoAreaUnits::Unknown},
    {zuvoUnits::Feet, Foot, zuvoAreaUnits::SquareFeet},
    {zuvoUnits::Yards, Yard, zuvoAreaUnits::SquareYards},
    {zuvoUnits::Miles, Mile, zuvoAreaUnits::SquareMiles},
    {zuvoUnits::NauticalMiles, 1852, zuvoAreaUnits::Unknown},
    {zuvoUnits::Millimeters, 0.001, zuvoAreaUnits::SquareMillimeters},
    {zuvoUnits::Centimeters, 0.01, zuvoAreaUnits::SquareCentimeters},
    {zuvoUnits::Decimeters, 0.1, zuvoAreaUnits::SquareDecimeters},
    {zuvoUnits::Meters, 1, zuvoAreaUnits::SquareMeters},
    {zuvoUnits::Kilometers, 1000, zuvoAreaUnits::SquareKilometers},
    {zuvoUnits::DecimalDegrees, zuvo::platform::Radians(zuvo::platform::Wgs84.semiMajorAxis), zuvoAreaUnits::Unknown},
};

LengthUnit Describe(zuvoUnits unit) noexcept
{
    for (const LengthUnit& known : LengthUnits)
        if (known.unit == unit)
            return known;
    return {zuvoUnits::Unknown, 0, zuvoAreaUnits::Unknown};
}

// Zero for an unknown unit.
double SquareMetersIn(zuvoAreaUnits unit) noexcept
{
    switch (unit)
    {
    // Answered ahead of the table, where Unknown would match the row for points.
    case zuvoAreaUnits::Unknown:
        return 0;
    case zuvoAreaUnits::Acres:
        return 4840 * Yard * Yard;
    case zuvoAreaUnits::Ares:
        return 100;
    case zuvoAreaUnits::Hectares:
        return 10'000;
    default:
        for (const LengthUnit& known : LengthUnits)
            if (known.square == unit)
                return known.meters * known.meters;
        return 0;
    }
}

// 2 miles to kilometres is 2 * 1609.344 / 1000 = 3.218688. Equal factors return the value itself,
// free of rounding.
double Rescale(double value, double from, double to) noexcept
{
    return from == 0 || to == 0 || from == to ? value : value * from / to;
}

} // namespace

double ConvertLength(double value, zuvoUnits from, zuvoUnits to) noexcept
{
    return Rescale(value, Describe(from).meters, Describe(to).meters);
}

double ConvertArea(double value, zuvoAreaUnits from, zuvoAreaUnits to) noexcept
{
    return Rescale(value, SquareMetersIn(from), SquareMetersIn(to));
}

zuvoAreaUnits GetMatchingAreaUnit(zuvoUnits unit) noexcept
{
    return Describe(unit).square;
}
