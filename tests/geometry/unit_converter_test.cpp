// Expected grid references are those of GeographicLib's GeoConvert.
#include "platform/unit_converter.h"

#include "support/sample_data.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using namespace LocationFormat;

constexpr long Kilometers = static_cast<long>(zuvoUnits::Kilometers);
constexpr long DecimalDegrees = static_cast<long>(zuvoUnits::DecimalDegrees);

// Longitude goes in first. The second text and the unit name are not wanted here, so null is
// passed for both.
std::wstring GridText(Vertex position, long format)
{
    Bstr text;
    Check(CUnitConverter().FormatLongitudeLatitude(position.x, position.y, format, text.Put(), nullptr, nullptr));
    return text.Text();
}

} // namespace

TEST(Units, ConvertByTheirDefinitions)
{
    EXPECT_DOUBLE_EQ(ConvertLength(1, zuvoUnits::Miles, zuvoUnits::Kilometers), 1.609344);
    EXPECT_DOUBLE_EQ(ConvertArea(1, zuvoAreaUnits::SquareMiles, zuvoAreaUnits::Acres), 640);
    EXPECT_DOUBLE_EQ(ConvertArea(1, GetMatchingAreaUnit(zuvoUnits::Kilometers), zuvoAreaUnits::Hectares), 100);
    // An angle becomes a length along the equator: 2 * pi * 6378.137 km / 360 = 111.319491 km for
    // one degree.
    EXPECT_NEAR(CUnitConverter().ConvertLinear(1, DegreesMinutesSeconds, Kilometers), 111.319491, 1e-6);
    // With an unknown unit on either side there is no factor, and the number comes back unchanged.
    EXPECT_EQ(ConvertLength(5, zuvoUnits::Unknown, zuvoUnits::Feet), 5);
    EXPECT_EQ(ConvertArea(5, zuvoAreaUnits::Acres, zuvoAreaUnits::Unknown), 5);
}

TEST(UnitConverter, WritesGridReferencesAllOverTheEarth)
{
    // Grid references cut the meters off while UTM rounds them: 5705152.6 ends in 05152 but is
    // written as 5705153. Just south of the equator this gives 99999 beside 10000000. Longitude
    // 5.32 would fall into zone 31, but zone 32 is widened there for Norway. Latitude -80 still
    // belongs to UTM whereas 84 is already polar; there the zone number is dropped and the pole
    // itself lies at 2000000, 2000000.
    const struct
    {
        Vertex position;
        const wchar_t* mgrs;
        const wchar_t* utm;
    } cases[] = {
        {{-0.46, 51.47}, L"30UXC7641105152", L"30n 676411 5705153"},
        {{151.2093, -33.8688}, L"56HLH3436850948", L"56s 334369 6250948"},
        {{-43.1729, -22.9068}, L"23KPQ8739465634", L"23s 687395 7465634"},
        {{5.32, 60.39}, L"32VKN9723000510", L"32n 297230 6700510"},
        {{15.65, 78.22}, L"33XWG1481383004", L"33n 514814 8683004"},
        {{0, 0}, L"31NAA6602100000", L"31n 166021 0"},
        {{179.999999, -0.000001}, L"60MZE3397899999", L"60s 833978 10000000"},
        {{10, -80}, L"32CNS1938418247", L"32s 519385 1118248"},
        {{10, 84}, L"ZBA1577643401", L"n 2115776 1343401"},
        {{0, 90}, L"ZAH0000000000", L"n 2000000 2000000"},
        {{-120, 88}, L"YYJ0768211034", L"n 1807682 2111035"},
        {{-100, -85}, L"ASM5298103545", L"s 1452981 1903546"},
        {{60, -82}, L"BKS7039744788", L"s 2770397 2444789"},
    };
    for (const auto& [position, mgrs, utm] : cases)
    {
        EXPECT_EQ(GridText(position, Mgrs), mgrs);
        EXPECT_EQ(GridText(position, Utm), utm);
    }
    // The American form has the same parts with spaces between them.
    EXPECT_EQ(GridText({-77.0353, 38.8895}, UsNationalGrid), L"18S UJ 23478 06483");
}

TEST(UnitConverter, WritesLocationsOrFallsBackOnTheirCoordinates)
{
    // Rounding comes before splitting, so 9.99999999 becomes 10°00'00.000" and not 9°59'60.000",
    // and a value that rounds to zero loses its sign or its S. Longitude 190 wraps to -170.
    // Latitude 95 has no grid reference: S_FALSE comes with both coordinates in the first text and
    // an empty second one. An unknown unit also gives S_FALSE but keeps the two texts apart.
    const struct
    {
        Vertex position;
        long unit;
        HRESULT result;
        const wchar_t* texts;
    } cases[] = {
        {{-0.46, 51.47}, DegreesMinutesSeconds, S_OK, L"0°27'36.000\"W|51°28'12.000\"N|Degrees Minutes Seconds"},
        {{9.99999999, -1e-9}, DegreesMinutesSeconds, S_OK, L"10°00'00.000\"E|0°00'00.000\"N|Degrees Minutes Seconds"},
        {{151.05, -33.8688}, DegreesDecimalMinutes, S_OK, L"151°03.000'E|33°52.128'S|Degrees Decimal Minutes"},
        {{190, -0.0001}, DecimalDegrees, S_OK, L"-170.000|0.000|Decimal Degrees"},
        {{10, 95}, Mgrs, S_FALSE, L"10.000  95.000||Decimal Degrees"},
        {{10, 20}, 0, S_FALSE, L"10.000|20.000|Decimal Degrees"},
    };
    for (const auto& [position, unit, result, texts] : cases)
    {
        Bstr x, y, name;
        EXPECT_EQ(CUnitConverter().FormatLongitudeLatitude(position.x, position.y, unit, x.Put(), y.Put(), name.Put()),
                  result);
        EXPECT_EQ(x.Text() + L'|' + y.Text() + L'|' + name.Text(), texts);
    }
}

TEST(UnitConverter, WritesValuesAndUnitNames)
{
    CUnitConverter converter;
    // One decimal applies to plain numbers and to the seconds of an angle alike.
    converter.put_Precision(1);
    EXPECT_EQ(Require(converter, &CUnitConverter::FormatValue, -1234567.26, Kilometers, VARIANT_TRUE),
              L"-1,234,567.3 Kilometers");
    // A bare value has no axis, so it keeps its minus sign instead of getting a W or S.
    EXPECT_EQ(Require(converter, &CUnitConverter::FormatValue, -1.5, DegreesMinutesSeconds, VARIANT_TRUE),
              L"-1°30'00.0\"");
    EXPECT_THROW(Require(converter, &CUnitConverter::FormatValue, NAN, Kilometers, VARIANT_TRUE), HResultError);
    // A number that names no unit gets a text of its own and no error.
    EXPECT_EQ(Require(converter, &CUnitConverter::GetLinearUnitText, 99, LetterCase::Title, VARIANT_TRUE),
              L"Unknown Units");
    EXPECT_EQ(AsString(zuvoAreaUnits::SquareFeet, false, false), L"square foot");
}

} // namespace zuvo::test
