#pragma once

#include "platform/spatial_reference.h"

namespace zuvo
{

inline constexpr double NotMeasured = -1;

// The values of one step of a measurement on a map.
struct MeasureStep
{
    zuvoUnits linearUnit = zuvoUnits::Unknown;
    zuvoAreaUnits areaUnit = zuvoAreaUnits::Unknown;
    std::wstring title = {};
    std::optional<Vertex> point = {};
    bool hasHeight = false;
    double segment = NotMeasured;
    bool isArea = false;
    double length = NotMeasured; // the perimeter of an area
    double area = NotMeasured;
    bool isFinal = false;
};

// The totals of the finished measurements, and the sums that include the one under way.
class MeasureSums
{
public:
    struct Sums
    {
        double lengths = 0;
        double perimeters = 0;
        double areas = 0;
    };

    void Take(const MeasureStep& step) noexcept;

    // In the units of the last step that had a length or an area.
    const Sums& Current() const noexcept { return m_current; }

    void Commit() noexcept { m_totals = m_current; }
    void DropUncommitted() noexcept { m_current = m_totals; }
    void Clear() noexcept { m_totals = m_current = {}; }

private:
    Sums m_totals;
    Sums m_current;
    zuvoUnits m_linearUnit = zuvoUnits::Unknown;
    zuvoAreaUnits m_areaUnit = zuvoAreaUnits::Unknown;
};

} // namespace zuvo
