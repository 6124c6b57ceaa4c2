/*
 * Draws a raster by going through the pixels of the display and looking up the cell under each
 * one. DrawRaster finds the device rectangle that the raster can cover and fills it in bands from
 * top to bottom. For each band, CornersAlong turns a line of tile corners into cell coordinates,
 * and FillBand interpolates between the lines above and below. A single surface serves for all the
 * bands and is blended to the display after each fill.
 */
#include "layers/raster_drawing.h"

#include "data/rectangles.h"
#include "framework/gdi.h"
#include "layers/cell_grid.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

// Only the corners of tiles of this many pixels are projected; within one, a projection is as good as linear.
constexpr long TileSide = 16;

// Colour bytes are zero along with the alpha, because AC_SRC_ALPHA takes colours already
// multiplied by their alpha.
constexpr std::uint32_t Transparent = 0;

std::uint32_t OpaquePixel(COLORREF color) noexcept
{
    // A COLORREF has red in its lowest byte, while the surface wants blue there: RGB(200, 70, 60)
    // becomes 0xFFC8463C.
    return 0xFF000000U | GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

Vertex Between(const Vertex& a, const Vertex& b, long pixel) noexcept
{
    // The half aims at the middle of the pixel: pixel 0 lies at 0.5 / 16 = 0.03125 of the tile and
    // pixel 15 at 0.96875.
    const double share = (pixel + 0.5) / TileSide;
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
}

// The part of the device frame that the raster can cover.
RECT PixelsUnder(IRaster* raster, IDisplayTransform* transform)
{
    const RECT frame = Require(transform, &IDisplayTransform::get_DeviceFrame);
    const auto system = Get(transform, &IDisplayTransform::get_SpatialReference);
    const auto extent = BoundsOf(ProjectedCopy(Require(raster, &IRaster::get_Extent), system));
    const auto visible = BoundsOf(Require(transform, &IDisplayTransform::get_VisibleBounds));
    // If either has no bounds, or they do not meet, the rectangle stays empty and DrawRaster
    // returns early.
    const auto common = extent && visible ? CommonPart(*extent, *visible) : std::nullopt;
    RECT pixels{};
    if (common)
    {
        Check(transform->TransformRect(&pixels, MakeEnvelope(*common, system), TransformOption::MapToDevice));
        // The margin keeps edge pixels that rounding to whole pixels could cut off.
        InflateRect(&pixels, 1, 1);
        IntersectRect(&pixels, &pixels, &frame);
    }
    return pixels;
}

// Where the tile corners along one line of pixels fall, in cells.
std::vector<Vertex> CornersAlong(POINT start, long tiles, IDisplayTransform* transform, const CellGrid& grid)
{
    std::vector<POINT> pixels;
    // One corner more than tiles, since a tile needs both its ends: 3 tiles give the offsets 0,
    // 16, 32 and 48.
    for (long tile = 0; tile <= tiles; ++tile)
        pixels.push_back({start.x + tile * TileSide, start.y});
    std::vector<Vertex> corners(pixels.size());
    Check(transform->TransformPoints(tiles + 1, pixels.data(), corners.data(), TransformOption::DeviceToMap));
    if (const auto system = Get(transform, &IDisplayTransform::get_SpatialReference))
        Check(system->ProjectVertices(grid.System(), tiles + 1, corners.data()));
    for (Vertex& corner : corners)
        corner = grid.InCells(corner);
    return corners;
}

void FillBand(const Surface& band, std::span<const Vertex> above, std::span<const Vertex> below, IRaster* raster,
              const CellGrid& grid)
{
    // Written in one run, row after row, so the band must be exactly as wide as its tiles
    // together.
    auto pixel = band.Pixels().begin();
    for (long y = 0; y < TileSide; ++y)
    {
        for (std::size_t tile = 0; tile + 1 < above.size(); ++tile)
        {
            const Vertex left = Between(above[tile], below[tile], y);
            const Vertex right = Between(above[tile + 1], below[tile + 1], y);
            for (long x = 0; x < TileSide; ++x)
            {
                const auto cell = grid.CellAt(Between(left, right, x));
                *pixel++ = cell ? OpaquePixel(Get(raster, &IRaster::get_Cell, cell->x, cell->y)) : Transparent;
            }
        }
    }
}

} // namespace

void DrawRaster(IRaster* raster, IDisplay* display, ITrackCancel* tracker)
{
    const auto transform = Require(display, &IDisplay::get_Transform);
    const HDC dc = Require(display, &IDisplay::get_hDC);
    ThrowUnless(dc, E_UNEXPECTED);
    const RECT area = PixelsUnder(raster, transform);
    if (IsRectEmpty(&area))
        return;

    const CellGrid grid(raster);
    // Rounded up to whole tiles: a width of 100 gives (100 + 15) / 16 = 7 tiles and a band of 112
    // pixels, of which the first 100 are blended.
    const long tiles = (Width(area) + TileSide - 1) / TileSide;
    const Surface band(tiles * TileSide, TileSide);
    auto above = CornersAlong({area.left, area.top}, tiles, transform, grid);
    for (long top = area.top; top < area.bottom && KeepGoing(tracker); top += TileSide)
    {
        auto below = CornersAlong({area.left, top + TileSide}, tiles, transform, grid);
        FillBand(band, above, below, raster, grid);
        // The last band may reach past the area: 40 rows are drawn as 16, 16 and 8.
        const long height = std::min(TileSide, area.bottom - top);
        GdiAlphaBlend(dc, area.left, top, Width(area), height, band, 0, 0, Width(area), height,
                      {AC_SRC_OVER, 0, MAXBYTE, AC_SRC_ALPHA});
        GdiFlush(); // before the band is written again
        // The lower corners of this band are the upper ones of the next, so no line is projected
        // twice.
        above = std::move(below);
    }
}

} // namespace zuvo::platform
