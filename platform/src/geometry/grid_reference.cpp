#include "framework/text.h"
#include "geometry/projections.h"
#include "platform/unit_converter.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

constexpr double SouthernLimit = -80;
constexpr double NorthernLimit = 84;
constexpr long SquareSize = 100'000;

// The grids leave out I and O, which look like digits.
constexpr std::wstring_view Letters = L"ABCDEFGHJKLMNPQRSTUVWXYZ";

wchar_t BandOf(double latitude)
{
    constexpr double BandHeight = 8;
    constexpr std::wstring_view Bands = L"CDEFGHJKLMNPQRSTUVWXX"; // the last band is taller
    return Bands[static_cast<int>(std::floor(latitude / BandHeight) - SouthernLimit / BandHeight)];
}

// Nothing around the poles.
std::optional<UtmZone> ZoneAt(const Vertex& position)
{
    if (position.y < SouthernLimit || position.y >= NorthernLimit)
        return std::nullopt;

    struct Widened
    {
        wchar_t band;
        double west;
        double east;
        long zone;
    };
    constexpr Widened NorwayAndSvalbard[] = {
        {L'V', 3, 12, 32}, {L'X', 0, 9, 31}, {L'X', 9, 21, 33}, {L'X', 21, 33, 35}, {L'X', 33, 42, 37}};
    for (const Widened& widened : NorwayAndSvalbard)
        if (widened.band == BandOf(position.y) && position.x >= widened.west && position.x < widened.east)
            return UtmZone{widened.zone, true};

    const long fromGreenwich = static_cast<long>(std::floor(position.x / UtmZone::Width));
    return UtmZone{(fromGreenwich + UtmZone::Count / 2) % UtmZone::Count + 1, position.y >= 0};
}

struct Square
{
    std::wstring zone;
    std::wstring letters;
};

Square UtmSquare(UtmZone zone, double latitude, long column, long row)
{
    constexpr long ColumnsInZone = 8;
    constexpr long ZonesInCycle = 3;
    constexpr long RowsInCycle = 20;
    constexpr long ShiftInEvenZones = 5;
    return {Format(L"%02ld", zone.number) + BandOf(latitude),
            {Letters[(zone.number - 1) % ZonesInCycle * ColumnsInZone + column - 1],
             Letters[(row + (zone.number % 2 == 0 ? ShiftInEvenZones : 0)) % RowsInCycle]}};
}

Square PolarSquare(bool north, long column, long row)
{
    // Columns count east from the pole, and back from the end of the alphabet to its west.
    constexpr std::wstring_view Columns = L"ABCFGHJKLPQRSTUXYZ";
    constexpr long ColumnOfPole = 20;
    constexpr long FirstRowNorth = 13;
    constexpr long FirstRowSouth = 8;
    const bool east = column >= ColumnOfPole;
    return {{(north ? L"YZ" : L"AB")[east]},
            {Columns[column - ColumnOfPole + (east ? 0 : std::ssize(Columns))],
             Letters[row - (north ? FirstRowNorth : FirstRowSouth)]}};
}

std::wstring GridReference(const Vertex& position, long format)
{
    const bool north = position.y >= 0;
    const auto zone = ZoneAt(position);
    const Vertex grid = zone ? ToUtm(*zone, position) : ToPolarGrid(position);
    if (format == LocationFormat::Utm)
        return (zone ? Format(L"%02ld", zone->number) : L"") +
               Format(L"%s %ld %ld", north ? L"n" : L"s", std::lround(grid.x), std::lround(grid.y));

    // A reference names the square metre that holds the position, so it is cut off, not rounded. The slack keeps a
    // position on a grid line from slipping into the square before it, but none may cross the equator.
    constexpr double Slack = 1e-7;
    constexpr long LastSouthernMetre = 9'999'999;
    const long easting = static_cast<long>(grid.x + Slack);
    const long northing = std::min(static_cast<long>(grid.y + Slack), LastSouthernMetre);
    const Square square = zone ? UtmSquare(*zone, position.y, easting / SquareSize, northing / SquareSize)
                               : PolarSquare(north, easting / SquareSize, northing / SquareSize);
    ThrowUnless(format == LocationFormat::Mgrs || format == LocationFormat::UsNationalGrid, E_INVALIDARG);
    return Format(format == LocationFormat::Mgrs ? L"%s%s%05ld%05ld" : L"%s %s %05ld %05ld", square.zone,
                  square.letters, easting % SquareSize, northing % SquareSize);
}

} // namespace
} // namespace zuvo::platform

HRESULT GetGridReference(double longitude, double latitude, long format, BSTR* text) noexcept
{
    using namespace zuvo::platform;
    return zuvo::Answer(text, [&] {
        const Vertex position{WrapDegrees(longitude), latitude};
        zuvo::ThrowUnless(IsOnEarth(position), E_INVALIDARG);
        return GridReference(position, format);
    });
}
