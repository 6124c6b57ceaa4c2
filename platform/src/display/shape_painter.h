#pragma once

#include "display/clipping.h"
#include "platform/symbols.h"

namespace zuvo::platform
{

using Shapes = std::span<IGeometry* const>;

// Draws shapes of any system on a display whose drawing is under way. Sizes are in points; null shapes are skipped.
class ShapePainter : NonCopyable
{
public:
    explicit ShapePainter(IDisplay* display);

    // One at each vertex.
    void DrawMarkers(Shapes shapes, MarkerStyle style, double size, COLORREF color);

    // Paths, and the outlines of areas.
    void DrawLines(Shapes shapes, double width, COLORREF color);
    void FillAreas(Shapes shapes, COLORREF color);

private:
    // Calls `use` with each part in `m_part`.
    template <class Use> void ForEachPart(IGeometry* shape, Use use);
    RECT AreaGrownBy(long pixels) const noexcept;

    HDC m_dc;
    const Surface* m_surface = nullptr;
    RECT m_area{}; // what can be seen
    Viewport m_viewport;
    ComPtr<ISpatialReference> m_system;
    double m_pixelsPerPoint;

    std::vector<Vertex> m_projected;
    std::vector<DevicePoint> m_part;
};

} // namespace zuvo::platform
