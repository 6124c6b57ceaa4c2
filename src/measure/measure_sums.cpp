#include "measure/measure_sums.h"

namespace zuvo
{
namespace
{

// Nothing relates an unknown unit to a known one, so between those a total starts anew.
template <class Unit> double Carried(double total, Unit from, Unit to, double (*convert)(double, Unit, Unit)) noexcept
{
    if (from == to)
        return total;
    return from == Unit::Unknown || to == Unit::Unknown ? 0 : convert(total, from, to);
}

} // namespace

void MeasureSums::Take(const MeasureStep& step) noexcept
{
    if (step.length >= 0)
    {
        m_totals.lengths = Carried(m_totals.lengths, m_linearUnit, step.linearUnit, ConvertLength);
        m_totals.perimeters = Carried(m_totals.perimeters, m_linearUnit, step.linearUnit, ConvertLength);
        m_linearUnit = step.linearUnit;
    }
    if (step.area >= 0)
    {
        m_totals.areas = Carried(m_totals.areas, m_areaUnit, step.areaUnit, ConvertArea);
        m_areaUnit = step.areaUnit;
    }

    m_current = m_totals;
    (step.isArea ? m_current.perimeters : m_current.lengths) += std::max(step.length, 0.0);
    m_current.areas += std::max(step.area, 0.0);
}

} // namespace zuvo
