/*
 * Keeps a list of vertices whose last entry follows the cursor, and shows the shape through them
 * anew after a change. Start fills the list, MoveTo and AddVertex alter it and answer S_FALSE
 * while it is empty, and Stop empties it and can hand out the final shape. The derived class turns
 * the vertices into a geometry, which the screen mark then paints over the picture.
 */
#include "display/rubber_band.h"

#include "core/class_table.h"

namespace zuvo::platform
{
namespace
{

// A dark line on a light one shows on any map.
constexpr COLORREF HaloColor = RGB(255, 255, 255);
constexpr COLORREF BandColor = RGB(0, 0, 0);
constexpr double HaloWidth = 2.25;
constexpr double BandWidth = 0.75;

class RectangleFeedback final : public ComObject<RubberBand>
{
    ComPtr<IGeometry> ShapeThrough(std::span<const Vertex> vertices, ISpatialReference* system) const override
    {
        return MakeEnvelope({vertices.front().x, vertices.front().y, vertices.back().x, vertices.back().y}, system);
    }
};

const PlatformClass rectangleClass(CLSID_RectangleFeedback, CreateInstanceOf<RectangleFeedback>);

} // namespace

STDMETHODIMP RubberBand::putref_Display(IScreenDisplay* display) noexcept
{
    // The vertices are in the old display's system, so the band ends before the display changes.
    Stop(nullptr);
    return Store(m_display, display);
}

STDMETHODIMP RubberBand::Start(IPoint* point) noexcept
{
    return Guard([&] {
        ThrowUnless(m_display, E_UNEXPECTED);
        // The start and the cursor begin at the same place, which gives ShapeThrough its two
        // vertices at once.
        m_vertices.assign(2, PositionOnDisplay(point));
        Show();
    });
}

STDMETHODIMP RubberBand::MoveTo(IPoint* point) noexcept
{
    if (m_vertices.empty())
        return S_FALSE;
    return Guard([&] {
        m_vertices.back() = PositionOnDisplay(point);
        Show();
    });
}

HRESULT RubberBand::AddVertex(IPoint* point) noexcept
{
    if (m_vertices.empty())
        return S_FALSE;
    return Guard([&] {
        const Vertex position = PositionOnDisplay(point);
        // The cursor's entry becomes fixed and a copy of it follows the cursor from here on: {A,
        // cursor} turns into {A, B, B}.
        m_vertices.back() = position;
        m_vertices.push_back(position);
        Show();
    });
}

STDMETHODIMP RubberBand::Refresh(ZUVO_OLE_HANDLE) noexcept
{
    return Guard([&] { m_mark.Repaint(); });
}

STDMETHODIMP RubberBand::Stop(IGeometry** shape) noexcept
{
    // The list is emptied first, so the band counts as stopped even if making the shape fails.
    const std::vector<Vertex> vertices = std::exchange(m_vertices, {});
    m_mark.Hide();
    return shape ? Answer(shape, [&] { return vertices.empty() ? nullptr : ShapeThrough(vertices, System()); }) : S_OK;
}

ComPtr<ISpatialReference> RubberBand::System() const
{
    return Get(Get(m_display, &IDisplay::get_Transform), &IDisplayTransform::get_SpatialReference);
}

Vertex RubberBand::PositionOnDisplay(IPoint* point) const
{
    ThrowUnless(point, E_POINTER);
    return Require(As<IPoint>(ProjectedCopy(point, System())), &IPoint::get_Position);
}

void RubberBand::Show()
{
    // The shape is captured, so a later repaint does not need the vertices. The halo goes first,
    // and the narrower band leaves (2.25 - 0.75) / 2 = 0.75 points of it on either side.
    m_mark.Show(m_display, [shape = ShapeThrough(m_vertices, System())](ShapePainter& painter) {
        IGeometry* const shapes[] = {shape};
        painter.DrawLines(shapes, HaloWidth, HaloColor);
        painter.DrawLines(shapes, BandWidth, BandColor);
    });
}

} // namespace zuvo::platform
