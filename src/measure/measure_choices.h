// What the user chooses on the toolbar of the Measure window.
#pragma once

#include "common/helpers.h"
#include "platform/unit_converter.h"
#include "resources/measure_ids.h"

namespace zuvo
{

// The values are the commands of the Measure Type menu.
enum class MeasureType : UINT
{
    Planar = ID_MEASURE_PLANAR,
    Geodesic = ID_MEASURE_GEODESIC,
    Loxodrome = ID_MEASURE_LOXODROME,
    GreatElliptic = ID_MEASURE_GREAT_ELLIPTIC,
};

constexpr bool IsNonPlanarType(MeasureType type) noexcept
{
    return type != MeasureType::Planar;
}

// A distance unit is a `zuvoUnits` code, or `LocationFormat::DegreesMinutesSeconds`.
constexpr long DistanceUnitOf(zuvoUnits units) noexcept
{
    return static_cast<long>(units);
}

constexpr bool IsAngularUnit(long distanceUnit) noexcept
{
    return distanceUnit == DistanceUnitOf(zuvoUnits::DecimalDegrees) ||
           distanceUnit == LocationFormat::DegreesMinutesSeconds;
}

// The unit in which the values of a distance unit are reckoned.
constexpr zuvoUnits NormalizeLinearUnit(long distanceUnit) noexcept
{
    return IsAngularUnit(distanceUnit) ? zuvoUnits::DecimalDegrees
                                       : static_cast<zuvoUnits>(ValidUnitsOrZero(distanceUnit));
}

} // namespace zuvo
