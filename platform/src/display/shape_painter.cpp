/*
 * Turns geometries into pixels with GDI. The constructor reads the view, the resolution and the
 * visible area from the display, and the drawing methods then send shapes through ForEachPart,
 * which projects one part at a time and leaves its device positions in m_part. Lines and areas are
 * clipped to a slightly larger box before GDI gets them, while markers are printed as copies of
 * one stamp. The scratch vectors are shared, so a callback must use m_part before the next part
 * replaces it.
 */
#include "display/shape_painter.h"

#include "display/displays.h"
#include "display/marker_stamp.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

constexpr double PointsPerInch = 72;
constexpr double WidestPen = 256;

// The time that a wide pen takes grows with the square of a path's length. Its round ends hide the seams.
constexpr int WidePenStretch = 16;

bool IsArea(IGeometry* shape)
{
    const GeometryType type = Get(shape, &IGeometry::get_Type);
    return type == GeometryType::Polygon || type == GeometryType::Envelope || type == GeometryType::Multipatch;
}

// Draws a thin path in one call and a wide one in pieces that share their end points. With 40
// points and a stretch of 16, the pieces are points 0 to 16, 16 to 32 and 32 to 39. A path of a
// single point draws nothing.
void Stroke(HDC dc, const PixelPaths& paths, bool widePen) noexcept
{
    const POINT* path = paths.points.data();
    for (const int count : paths.counts)
    {
        const int stretch = widePen ? WidePenStretch : count;
        for (int first = 0; first < count - 1; first += stretch)
            Polyline(dc, path + first, std::min(stretch + 1, count - first));
        path += count;
    }
}

} // namespace

ShapePainter::ShapePainter(IDisplay* display) : m_dc(Require(display, &IDisplay::get_hDC))
{
    ThrowUnless(m_dc, E_UNEXPECTED);
    const auto transform = Require(display, &IDisplay::get_Transform);
    const RECT frame = Require(transform, &IDisplayTransform::get_DeviceFrame);
    const auto visible = Require(transform, &IDisplayTransform::get_VisibleBounds);
    m_viewport = Viewport::Fitting(Require(visible, &IGeometry::get_Bounds), frame);
    m_system = Require(transform, &IDisplayTransform::get_SpatialReference);
    // At a resolution of 96 this is 96 / 72, or about 1.33 pixels for a point.
    m_pixelsPerPoint = Require(transform, &IDisplayTransform::get_Resolution) / PointsPerInch;

    if (const auto backing = As<IDisplayBacking>(display))
        m_surface = backing->BackingSurface();
    // The area is cut down to the clip box, the frame and the surface, because MarkerStamp::Print
    // requires an area within the surface.
    GetClipBox(m_dc, &m_area);
    IntersectRect(&m_area, &m_area, &frame);
    if (m_surface)
    {
        const RECT whole{0, 0, m_surface->Size().cx, m_surface->Size().cy};
        IntersectRect(&m_area, &m_area, &whole);
    }
}

RECT ShapePainter::AreaGrownBy(long pixels) const noexcept
{
    return {m_area.left - pixels, m_area.top - pixels, m_area.right + pixels, m_area.bottom + pixels};
}

template <class Use> void ShapePainter::ForEachPart(IGeometry* shape, Use use)
{
    const auto system = Get(shape, &IGeometry::get_SpatialReference);
    for (long index = 0, parts = Get(shape, &IGeometry::get_PartCount); index < parts; ++index)
    {
        VertexRun vertices = Get(shape, &IGeometry::get_Part, index);
        // Systems are compared by pointer, and without one on either side the coordinates are used
        // as they are. The vertices are projected in a copy, so the shape keeps its own.
        if (system && m_system && system != m_system && vertices.count > 0)
        {
            m_projected.assign(vertices.begin(), vertices.end());
            Check(system->ProjectVertices(m_system, vertices.count, m_projected.data()));
            vertices.first = m_projected.data();
        }
        m_part.clear();
        for (const Vertex& vertex : vertices)
        {
            const DevicePoint point = m_viewport.ToDevice(vertex);
            // A vertex without a finite position is dropped and its neighbours are joined. A part
            // with nothing left is skipped, so callbacks can rely on m_part.front().
            if (std::isfinite(point.x) && std::isfinite(point.y))
                m_part.push_back(point);
        }
        if (!m_part.empty())
            use();
    }
}

void ShapePainter::DrawMarkers(Shapes shapes, MarkerStyle style, double size, COLORREF color)
{
    const MarkerStamp stamp(style, size * m_pixelsPerPoint, color);
    std::vector<POINT> centers;
    for (IGeometry* shape : shapes)
    {
        ForEachPart(shape, [&] {
            for (const DevicePoint& point : m_part)
                centers.push_back(Rounded(point));
        });
    }
    if (m_surface)
        return stamp.Print(*m_surface, m_area, centers);

    // The pixels of someone else's device context are out of reach, so the markers go through a clear sheet.
    RECT covered{};
    for (const POINT center : centers)
    {
        const long reach = stamp.Reach();
        const RECT marker{center.x - reach, center.y - reach, center.x + reach + 1, center.y + reach + 1};
        UnionRect(&covered, &covered, &marker);
    }
    // Cutting to the visible area keeps the sheet small, however far apart the markers lie.
    if (!IntersectRect(&covered, &covered, &m_area))
        return;
    for (POINT& center : centers)
        center = {center.x - covered.left, center.y - covered.top};
    const long width = Width(covered);
    const long height = Height(covered);
    const Surface sheet(width, height);
    stamp.Print(sheet, {0, 0, width, height}, centers);
    // AC_SRC_ALPHA expects premultiplied colours, which the stamp holds; the constant 255 leaves
    // the alpha of the pixels unchanged.
    GdiAlphaBlend(m_dc, covered.left, covered.top, width, height, sheet, 0, 0, width, height,
                  {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void ShapePainter::DrawLines(Shapes shapes, double width, COLORREF color)
{
    // At 96 pixels per inch, 2.25 points become 3 pixels. A width of 0 still gives a line of one
    // pixel.
    const long pixels = std::lround(std::clamp(width * m_pixelsPerPoint, 1.0, WidestPen));
    const UniquePen pen(CreatePen(PS_SOLID, pixels, color));
    const SelectedObject selectedPen(m_dc, pen);
    // The margin of a full pen width keeps the ends made by clipping out of sight.
    const RECT box = AreaGrownBy(pixels);
    PixelPaths paths;
    for (IGeometry* shape : shapes)
    {
        const bool closed = IsArea(shape);
        paths.Clear();
        ForEachPart(shape, [&] {
            // Polyline does not close a path, so the first point is repeated at the end.
            if (closed)
                m_part.push_back(m_part.front());
            AddClippedPath(m_part, box, paths);
        });
        Stroke(m_dc, paths, pixels > 1);
    }
}

void ShapePainter::FillAreas(Shapes shapes, COLORREF color)
{
    const UniqueBrush brush(CreateSolidBrush(color));
    const SavedDC saved(m_dc);
    SelectObject(m_dc, brush);
    SelectObject(m_dc, GetStockObject(NULL_PEN));
    // The rings of a shape go into a single PolyPolygon call, where alternate filling leaves a
    // ring inside another one open as a hole.
    SetPolyFillMode(m_dc, ALTERNATE);
    const RECT box = AreaGrownBy(1);
    PixelPaths rings;
    for (IGeometry* shape : shapes)
    {
        rings.Clear();
        if (IsArea(shape))
            ForEachPart(shape, [&] { AddClippedRing(m_part, box, rings); });
        if (!rings.counts.empty())
            PolyPolygon(m_dc, rings.points.data(), rings.counts.data(), static_cast<int>(rings.counts.size()));
    }
}

} // namespace zuvo::platform
