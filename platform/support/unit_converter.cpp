#include "platform/unit_converter.h"

#include "platform/map.h"
#include "platform/number_format.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

using namespace zuvo;

namespace
{

struct UnitName
{
    const wchar_t* singular;
    const wchar_t* plural;
};

// By code, with the location formats after the linear units.
constexpr UnitName LinearNames[] = {
    {L"Unknown Unit", L"Unknown Units"},
    {L"Inch", L"Inches"},
    {L"Point", L"Points"},
    {L"Foot", L"Feet"},
    {L"Yard", L"Yards"},
    {L"Mile", L"Miles"},
    {L"Nautical Mile", L"Nautical Miles"},
    {L"Millimeter", L"Millimeters"},
    {L"Centimeter", L"Centimeters"},
    {L"Meter", L"Meters"},
    {L"Kilometer", L"Kilometers"},
    {L"Decimal Degree", L"Decimal Degrees"},
    {L"Decimeter", L"Decimeters"},
    {L"Degrees Minutes Seconds", L"Degrees Minutes Seconds"},
    {L"MGRS", L"MGRS"},
    {L"U.S. National Grid", L"U.S. National Grid"},
    {L"Degrees Decimal Minutes", L"Degrees Decimal Minutes"},
    {L"UTM", L"UTM"},
};

constexpr UnitName AreaNames[] = {
    {L"Unknown Unit", L"Unknown Units"},
    {L"Square Inch", L"Square Inches"},
    {L"Square Foot", L"Square Feet"},
    {L"Square Yard", L"Square Yards"},
    {L"Acre", L"Acres"},
    {L"Square Mile", L"Square Miles"},
    {L"Square Millimeter", L"Square Millimeters"},
    {L"Square Centimeter", L"Square Centimeters"},
    {L"Square Decimeter", L"Square Decimeters"},
    {L"Square Meter", L"Square Meters"},
    {L"Are", L"Ares"},
    {L"Hectare", L"Hectares"},
    {L"Square Kilometer", L"Square Kilometers"},
};

std::wstring NameIn(std::span<const UnitName> names, long unit, LetterCase letters = LetterCase::Title,
                    bool plural = true)
{
    const UnitName& name = names[unit > 0 && unit < std::ssize(names) ? unit : 0];
    std::wstring text = plural ? name.plural : name.singular;
    if (letters == LetterCase::Lower)
        std::ranges::transform(text, text.begin(), [](wchar_t letter) { return std::towlower(letter); });
    return text;
}

bool IsGrid(long unit) noexcept
{
    return unit == LocationFormat::Mgrs || unit == LocationFormat::UsNationalGrid || unit == LocationFormat::Utm;
}

bool IsSexagesimal(long unit) noexcept
{
    return unit == LocationFormat::DegreesMinutesSeconds || unit == LocationFormat::DegreesDecimalMinutes;
}

zuvoUnits LinearUnitOf(long unit) noexcept
{
    if (IsGrid(unit) || IsSexagesimal(unit))
        return zuvoUnits::DecimalDegrees;
    return unit > 0 && unit < std::ssize(LinearNames) ? static_cast<zuvoUnits>(unit) : zuvoUnits::Unknown;
}

enum class Axis
{
    None,
    Longitude,
    Latitude,
};

std::wstring ValueText(double value, long unit, int decimals, Axis axis = Axis::None)
{
    ComPtr<INumberFormat> format;
    if (IsSexagesimal(unit))
    {
        const auto angle = Create<ILatitudeLongitudeFormat>(CLSID_LatitudeLongitudeFormat);
        Check(angle->put_IsLatitude(ToVariantBool(axis == Axis::Latitude)));
        Check(angle->put_ShowsDirection(ToVariantBool(axis != Axis::None)));
        Check(angle->put_ShowsSeconds(ToVariantBool(unit == LocationFormat::DegreesMinutesSeconds)));
        format = angle;
    }
    else
        format = Create<INumberFormat>(CLSID_NumericFormat);
    Check(format->put_Decimals(decimals));
    return Require(format, &INumberFormat::ValueToText, value);
}

// A location on its way to a text.
struct Location
{
    Vertex position;
    zuvoUnits units;
    ComPtr<ISpatialReference> system;

    // Nothing when the coordinates have no meaning in the target unit.
    std::optional<Vertex> In(zuvoUnits target) const
    {
        if (target == zuvoUnits::Unknown || units == zuvoUnits::Unknown)
            return std::nullopt;
        if (target != zuvoUnits::DecimalDegrees)
            return Vertex{ConvertLength(position.x, units, target), ConvertLength(position.y, units, target)};

        Vertex degrees = position;
        if (Is<IProjectedSystem>(system))
            Check(system->ProjectVertices(MakeSystem(Epsg::Wgs84), 1, &degrees));
        else if (units != zuvoUnits::DecimalDegrees)
            return std::nullopt;
        degrees.x = std::remainder(degrees.x, 360);
        return std::abs(degrees.y) <= 90 ? std::optional(degrees) : std::nullopt;
    }
};

HRESULT AnswerLocation(const Location& location, long unit, int decimals, BSTR* xText, BSTR* yText,
                       BSTR* unitText) noexcept
{
    for (BSTR* text : {xText, yText, unitText})
        if (text)
            *text = nullptr;

    return Guard([&] {
        const auto converted = location.In(LinearUnitOf(unit));
        const long shownUnit = converted ? unit : static_cast<long>(location.units);
        const Vertex shown = converted.value_or(location.position);
        Bstr x(ValueText(shown.x, shownUnit, decimals, Axis::Longitude));
        Bstr y(ValueText(shown.y, shownUnit, decimals, Axis::Latitude));
        Bstr name(NameIn(LinearNames, shownUnit));
        if (IsGrid(unit))
        {
            if (converted)
                Check(GetGridReference(shown.x, shown.y, unit, x.Put()));
            else
                x = Bstr(x.Text() + L"  " + y.Text());
            y = Bstr(L"");
        }

        for (const auto& [out, text] : {std::pair(xText, &x), std::pair(yText, &y), std::pair(unitText, &name)})
            if (out)
                *out = text->Detach();
        return converted ? S_OK : S_FALSE;
    });
}

} // namespace

std::wstring AsString(zuvoAreaUnits unit, bool capitalized, bool plural)
{
    return NameIn(AreaNames, static_cast<long>(unit), capitalized ? LetterCase::Title : LetterCase::Lower, plural);
}

double CUnitConverter::ConvertLinear(double value, long from, long to) const noexcept
{
    return ConvertLength(value, LinearUnitOf(from), LinearUnitOf(to));
}

HRESULT CUnitConverter::GetLinearUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) const noexcept
{
    return Answer(text, [&] { return NameIn(LinearNames, unit, letters, plural); });
}

HRESULT CUnitConverter::GetAreaUnitText(long unit, LetterCase letters, VARIANT_BOOL plural, BSTR* text) const noexcept
{
    return Answer(text, [&] { return NameIn(AreaNames, unit, letters, plural); });
}

HRESULT CUnitConverter::FormatValue(double value, long unit, VARIANT_BOOL withUnitText, BSTR* text) const noexcept
{
    return Answer(text, [&] {
        const std::wstring number = ValueText(value, unit, m_precision);
        return withUnitText && !IsSexagesimal(unit) ? number + L' ' + NameIn(LinearNames, unit) : number;
    });
}

HRESULT CUnitConverter::FormatMapLocation(IMap* map, double x, double y, long unit, BSTR* xText, BSTR* yText,
                                          BSTR* unitText) const noexcept
{
    const Location location{{x, y}, Get(map, &IMap::get_MapUnits), Get(map, &IMap::get_SpatialReference)};
    return AnswerLocation(location, unit, m_precision, xText, yText, unitText);
}

HRESULT CUnitConverter::FormatLongitudeLatitude(double longitude, double latitude, long unit, BSTR* xText, BSTR* yText,
                                                BSTR* unitText) const noexcept
{
    const Location location{{longitude, latitude}, zuvoUnits::DecimalDegrees, nullptr};
    return AnswerLocation(location, unit, m_precision, xText, yText, unitText);
}
