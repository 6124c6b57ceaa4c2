#include "framework/text.h"
#include "platform/measure_framework.h"

using namespace zuvo;

ShownMeasure ShownLength(MeasureDialogHelper* helper, double meters)
{
    const long unit = helper->NormalizeLinearUnit(helper->GetDistanceUnit());
    return {ConvertLength(meters, zuvoUnits::Meters, static_cast<zuvoUnits>(unit)),
            Require(helper, &MeasureDialogHelper::GetLinearUnitText, unit, LetterCase::Title, VARIANT_TRUE)};
}

ShownMeasure ShownArea(MeasureDialogHelper* helper, double squareMeters)
{
    const long unit = helper->NormalizeAreaUnit(helper->GetAreaUnit());
    return {ConvertArea(squareMeters, zuvoAreaUnits::SquareMeters, static_cast<zuvoAreaUnits>(unit)),
            Require(helper, &MeasureDialogHelper::GetAreaUnitText, unit, LetterCase::Title, VARIANT_TRUE)};
}

void MeasureTotals::setFinalAreaValues(double perimeter, double area) noexcept
{
    m_perimeters.Finish(perimeter);
    m_areas.Finish(area);
}

void MeasureTotals::setRubberbandingAreaValues(double perimeter, double area) noexcept
{
    m_perimeters.underWay = perimeter;
    m_areas.underWay = area;
}

void MeasureTotals::DropRubberbandingValues() noexcept
{
    for (Sum* sum : {&m_lengths, &m_perimeters, &m_areas, &m_heights})
        sum->underWay = 0;
}

std::wstring MeasureTotals::Text(GeometryType type, MeasureDialogHelper* helper) const
{
    const auto line = [](const wchar_t* label, const ShownMeasure& sum) {
        return sum.value > 0 ? Format(L"\r\nSum %s: %.3f %s", label, sum.value, sum.unit) : std::wstring();
    };
    switch (type)
    {
    case GeometryType::Polyline:
        return line(L"Lengths", ShownLength(helper, m_lengths.Value()));
    case GeometryType::Polygon:
        return line(L"Perimeters", ShownLength(helper, m_perimeters.Value())) +
               line(L"Areas", ShownArea(helper, m_areas.Value()));
    case GeometryType::Multipatch:
        return line(L"Heights", ShownLength(helper, m_heights.Value()));
    default:
        return {};
    }
}
