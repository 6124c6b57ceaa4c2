/*
 * Writes a point as the text of the location line, and translates between unit codes and menu
 * commands. MapLocationText and GlobeLocationText differ just in the converter call that they hand
 * to LocationText, which sets the precision, collects three texts and picks those that LaidOut
 * puts into the resource layout. PointOfShape supplies a point for shapes that are not points
 * themselves.
 */
#include "identify/location_text.h"

#include "module/module.h"
#include "platform/shape_points.h"
#include "platform/unit_converter.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

constexpr int DegreeDecimals = 6;
constexpr int OtherDecimals = 3;

struct UnitCommand
{
    long unit;
    UINT command;
};

constexpr long Code(zuvoUnits unit) noexcept
{
    return static_cast<long>(unit);
}

// Read in both directions, and the first match wins, so a unit or a command should stand here
// once. One that is absent translates to 0.
constexpr UnitCommand UnitCommands[] = {
    {Code(zuvoUnits::Inches), ID_LOCATION_INCHES},
    {Code(zuvoUnits::Feet), ID_LOCATION_FEET},
    {Code(zuvoUnits::Yards), ID_LOCATION_YARDS},
    {Code(zuvoUnits::Miles), ID_LOCATION_MILES},
    {Code(zuvoUnits::NauticalMiles), ID_LOCATION_NAUTICAL_MILES},
    {Code(zuvoUnits::Millimeters), ID_LOCATION_MILLIMETERS},
    {Code(zuvoUnits::Centimeters), ID_LOCATION_CENTIMETERS},
    {Code(zuvoUnits::Meters), ID_LOCATION_METERS},
    {Code(zuvoUnits::Kilometers), ID_LOCATION_KILOMETERS},
    {Code(zuvoUnits::DecimalDegrees), ID_LOCATION_DECIMAL_DEGREES},
    {Code(zuvoUnits::Decimeters), ID_LOCATION_DECIMETERS},
    {LocationFormat::DegreesMinutesSeconds, ID_LOCATION_DEGREES_MINUTES_SECONDS},
    {LocationFormat::Mgrs, ID_LOCATION_MGRS},
    {LocationFormat::UsNationalGrid, ID_LOCATION_US_NATIONAL_GRID},
    {LocationFormat::DegreesDecimalMinutes, ID_LOCATION_DEGREES_DECIMAL_MINUTES},
    {LocationFormat::Utm, ID_LOCATION_UTM},
};

std::wstring LaidOut(const std::wstring& first, const std::wstring& second, const std::wstring& third)
{
    const std::wstring layout = ResourceText(IDS_LOCATION_LAYOUT);
    // The array holds bare pointers into the three strings, which therefore have to outlive the
    // call below.
    DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(first.c_str()), reinterpret_cast<DWORD_PTR>(second.c_str()),
                           reinterpret_cast<DWORD_PTR>(third.c_str())};
    // Room for the layout, one use of each insert and the closing null: a layout of 8 characters
    // with texts of 5, 5 and 2 gets 21. If FormatMessageW fails, it returns 0 and the resize
    // leaves an empty text.
    std::wstring text(layout.size() + first.size() + second.size() + third.size() + 1, L'\0');
    text.resize(FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY, layout.c_str(), 0, 0,
                               text.data(), static_cast<DWORD>(text.size()), reinterpret_cast<va_list*>(inserts)));
    return text;
}

template <class Formatter> std::wstring LocationText(IPoint* point, long unit, Formatter format)
{
    if (!point)
        return {};
    const auto position = PositionOf(point);
    if (!position)
        return ResourceText(IDS_LOCATION_UNDEFINED);

    CUnitConverter converter;
    // The sixth decimal of a degree is about 0.1 m on the ground, while the third would be about
    // 100 m. Lengths do with three.
    const bool hasFineDecimals =
        unit == Code(zuvoUnits::DecimalDegrees) || unit == LocationFormat::DegreesDecimalMinutes;
    converter.put_Precision(hasFineDecimals ? DegreeDecimals : OtherDecimals);
    Bstr x;
    Bstr y;
    Bstr unitName;

    // The texts are chosen by the unit alone, also when the converter could not express the point in it.
    format(converter, *position, x.Put(), y.Put(), unitName.Put());
    if (unit == LocationFormat::DegreesMinutesSeconds)
        return LaidOut(x.Text(), y.Text(), {});
    // For the grid forms the second insert is the unit name, and the y text is left out.
    if (unit == LocationFormat::Mgrs || unit == LocationFormat::UsNationalGrid || unit == LocationFormat::Utm)
        return LaidOut(x.Text(), unitName.Text(), {});
    return LaidOut(x.Text(), y.Text(), unitName.Text());
}

} // namespace

long UnitFromMenuId(UINT command) noexcept
{
    const auto found = std::ranges::find(UnitCommands, command, &UnitCommand::command);
    return found != std::end(UnitCommands) ? found->unit : 0;
}

UINT MenuIdFromUnit(long unit) noexcept
{
    const auto found = std::ranges::find(UnitCommands, unit, &UnitCommand::unit);
    return found != std::end(UnitCommands) ? found->command : 0;
}

std::wstring MapLocationText(IPoint* point, long unit, IMap* map)
{
    // The pack stands for the three output pointers that LocationText passes, in the order x, y,
    // unit name.
    return LocationText(point, unit, [&](const CUnitConverter& converter, Vertex at, auto... texts) {
        return converter.FormatMapLocation(map, at.x, at.y, unit, texts...);
    });
}

std::wstring GlobeLocationText(IPoint* point, long unit)
{
    return LocationText(point, unit, [&](const CUnitConverter& converter, Vertex at, auto... texts) {
        return converter.FormatLongitudeLatitude(at.x, at.y, unit, texts...);
    });
}

ComPtr<IPoint> PointOfShape(IGeometry* shape)
{
    // A point stands for itself. Polygons and polylines fill the same variable, which stays null
    // when they yield nothing.
    ComPtr<IPoint> point = As<IPoint>(shape);
    if (const auto polygon = As<IPolygon>(shape))
        GetCentroid(polygon, point.Put());
    else if (Get(shape, &IGeometry::get_Type) == GeometryType::Polyline)
        GetPointAlong(As<IVertexGeometry>(shape), 0.5, point.Put());
    if (point)
        return point;
    // Other shapes, and those for which no point was found above, get the centre of their bounds.
    // Without bounds the answer is null.
    const auto bounds = BoundsOf(shape);
    return bounds ? MakePoint(bounds->Center(), Get(shape, &IGeometry::get_SpatialReference)) : nullptr;
}

} // namespace zuvo
