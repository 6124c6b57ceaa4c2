#pragma once

#include "platform/display.h"

namespace zuvo
{

// Puts the map position of a device pixel into `point` and answers it; without a transformation it stays as it is.
IPoint* ScreenToMapPoint(IScreenDisplay* display, long x, long y, IPoint* point) noexcept;

// The same as a new point in the given system.
ComPtr<IPoint> MapPointAt(IScreenDisplay* display, long x, long y, ISpatialReference* system = nullptr);

// The code when it is one of the twelve linear units, else 0.
constexpr long ValidUnitsOrZero(long code) noexcept
{
    return code >= static_cast<long>(zuvoUnits::Inches) && code <= static_cast<long>(zuvoUnits::Decimeters) ? code : 0;
}

constexpr zuvoUnits ValidUnitsOrZero(zuvoUnits units) noexcept
{
    return static_cast<zuvoUnits>(ValidUnitsOrZero(static_cast<long>(units)));
}

// The x at which to show a popup menu that is wanted at a screen point.
long ClampToMonitorWorkArea(long x, long y) noexcept;

} // namespace zuvo
