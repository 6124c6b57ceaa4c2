#include "measure/result_text.h"

#include "framework/text.h"
#include "module/module.h"
#include "platform/number_format.h"

#include <cmath>

namespace zuvo
{
namespace
{

constexpr long Decimals = 6;
constexpr long DecimalsOfSeconds = 3;
constexpr wchar_t LineEnd[] = L"\r\n";

enum class Quantity
{
    Length,
    Longitude,
    Latitude,
};

std::wstring NumberText(double value)
{
    const auto format = Create<INumberFormat>(CLSID_NumericFormat);
    Check(format->put_Decimals(Decimals));
    return Get(format, &INumberFormat::ValueToText, value);
}

std::wstring AngleText(double degrees, Quantity quantity)
{
    const auto format = Create<ILatitudeLongitudeFormat>(CLSID_LatitudeLongitudeFormat);
    Check(format->put_Decimals(DecimalsOfSeconds));
    Check(format->put_IsLatitude(ToVariantBool(quantity == Quantity::Latitude)));
    Check(format->put_ShowsDirection(ToVariantBool(quantity != Quantity::Length)));
    return Get(format, &INumberFormat::ValueToText, degrees);
}

// Writes the lines of lengths and coordinates.
class DistanceLines
{
public:
    DistanceLines(zuvoUnits from, long distanceUnit, const CUnitConverter& converter)
        : m_converter(converter), m_from(from), m_to(NormalizeLinearUnit(distanceUnit)),
          m_sexagesimal(distanceUnit == LocationFormat::DegreesMinutesSeconds)
    {
        if (!IsAngularUnit(distanceUnit))
            m_unitName = UnitName(m_to);
        else if (!m_sexagesimal)
            m_unitName = ResourceText(IDS_MEASURE_DECIMAL_DEGREES);
    }

    std::wstring Line(const wchar_t* label, double value, Quantity quantity = Quantity::Length) const
    {
        const double converted = Converted(value, m_from);
        return label + (m_sexagesimal ? AngleText(converted, quantity) : NumberText(converted)) +
               (m_unitName.empty() ? L"" : L" " + m_unitName) + LineEnd;
    }

    // A coordinate in degrees is no length, and keeps its degrees when lengths are read in another unit.
    std::wstring CoordinateLine(const wchar_t* label, double value, Quantity quantity) const
    {
        if (!InDegrees() || m_to == zuvoUnits::DecimalDegrees)
            return Line(label, value, quantity);
        return label + NumberText(value) + L' ' + ResourceText(IDS_MEASURE_DECIMAL_DEGREES) + LineEnd;
    }

    // A height is no angle: on a map in degrees it is in metres, and stays so when lengths are read in degrees.
    std::wstring HeightLine(double z) const
    {
        const zuvoUnits from = InDegrees() ? zuvoUnits::Meters : m_from;
        const zuvoUnits to = m_to == zuvoUnits::DecimalDegrees ? zuvoUnits::Meters : m_to;
        const std::wstring unitName = to == m_to || m_unitName.empty() ? m_unitName : UnitName(to);
        const double converted = m_converter.ConvertLinear(z, DistanceUnitOf(from), DistanceUnitOf(to));
        const bool shown = !unitName.empty() && std::isfinite(converted);
        return L"Z: " + (shown ? Format(L"%6lf ", converted) + unitName : L"") + LineEnd;
    }

private:
    bool InDegrees() const noexcept { return m_from == zuvoUnits::DecimalDegrees; }

    std::wstring UnitName(zuvoUnits unit) const
    {
        return Get(m_converter, &CUnitConverter::GetLinearUnitText, DistanceUnitOf(unit), LetterCase::Title,
                   VARIANT_TRUE);
    }

    double Converted(double value, zuvoUnits from) const noexcept
    {
        return m_converter.ConvertLinear(value, DistanceUnitOf(from), DistanceUnitOf(m_to));
    }

    const CUnitConverter& m_converter;
    zuvoUnits m_from;
    zuvoUnits m_to;
    bool m_sexagesimal;
    std::wstring m_unitName;
};

std::wstring AreaLine(const wchar_t* label, double area, zuvoAreaUnits from, zuvoAreaUnits to)
{
    const std::wstring line = label + NumberText(ConvertArea(area, from, to));
    return area >= 0 ? line + L' ' + AsString(to, true, true) + LineEnd : line;
}

} // namespace

std::wstring ComposeResultText(const MeasureStep& step, const MeasureSums::Sums& sums, long distanceUnit,
                               zuvoAreaUnits areaUnit, const CUnitConverter& converter)
{
    // What cannot be converted must not carry the name of the chosen unit.
    const zuvoUnits linearUnit = ValidUnitsOrZero(step.linearUnit);
    if (linearUnit == zuvoUnits::Unknown)
        distanceUnit = DistanceUnitOf(zuvoUnits::Unknown);
    if (linearUnit == zuvoUnits::Unknown || step.areaUnit == zuvoAreaUnits::Unknown)
        areaUnit = zuvoAreaUnits::Unknown;
    const DistanceLines distances(linearUnit, distanceUnit, converter);

    std::wstring text = step.title;
    if (step.point)
    {
        text += distances.CoordinateLine(L"X: ", step.point->x, Quantity::Longitude);
        text += distances.CoordinateLine(L"Y: ", step.point->y, Quantity::Latitude);
        if (step.hasHeight)
            text += distances.HeightLine(step.point->z);
    }
    if (step.segment > 0)
        text += distances.Line(L"Segment: ", step.segment);
    if (step.length > 0)
        text += distances.Line(step.isArea ? L"Perimeter: " : L"Length: ", step.length);
    if (step.isArea)
        text += AreaLine(L"Area: ", step.area, step.areaUnit, areaUnit);
    text += LineEnd;

    if (const double sum = step.isArea ? sums.perimeters : sums.lengths; sum > 0 && step.length > 0)
        text += distances.Line(step.isArea ? L"Sum Perimeters: " : L"Sum Lengths: ", sum);
    if (sums.areas > 0 && step.area > 0)
        text += AreaLine(L"Sum Areas: ", sums.areas, step.areaUnit, areaUnit);
    return text;
}

} // namespace zuvo
