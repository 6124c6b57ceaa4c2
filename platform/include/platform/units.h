#pragma once

#include "platform/services.h"

enum class zuvoUnits : long
{
    Unknown = 0,
    Inches = 1,
    Points = 2,
    Feet = 3,
    Yards = 4,
    Miles = 5,
    NauticalMiles = 6,
    Millimeters = 7,
    Centimeters = 8,
    Meters = 9,
    Kilometers = 10,
    DecimalDegrees = 11,
    Decimeters = 12,
};

enum class zuvoAreaUnits : long
{
    Unknown = 0,
    SquareInches = 1,
    SquareFeet = 2,
    SquareYards = 3,
    Acres = 4,
    SquareMiles = 5,
    SquareMillimeters = 6,
    SquareCentimeters = 7,
    SquareDecimeters = 8,
    SquareMeters = 9,
    Ares = 10,
    Hectares = 11,
    SquareKilometers = 12,
};

// A degree counts as its length along the equator of WGS 1984. An unknown unit leaves the value as it is.
ZUVO_PLATFORM_API double ConvertLength(double value, zuvoUnits from, zuvoUnits to) noexcept;
ZUVO_PLATFORM_API double ConvertArea(double value, zuvoAreaUnits from, zuvoAreaUnits to) noexcept;

// The square of a unit; unknown when there is none.
ZUVO_PLATFORM_API zuvoAreaUnits GetMatchingAreaUnit(zuvoUnits unit) noexcept;
