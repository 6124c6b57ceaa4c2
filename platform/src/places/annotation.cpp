/*
 * Draws one named graphic on a map display: its lines or markers first, then its name, if its look
 * asks for a caption. Each draw reduces the shape to an anchor point, which places the caption and
 * can also stand in for the whole shape as a single marker. Captions are laid out in device
 * pixels, so the anchor is projected to the display's spatial reference and mapped to a pixel
 * before a short-lived painter writes on the device context.
 */
#include "places/annotation.h"

#include "core/class_table.h"
#include "display/shape_painter.h"
#include "platform/shape_points.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

// In points.
constexpr double MarkerSize = 8;
constexpr double MarkerRim = 3;
constexpr double LineWidth = 2;
constexpr double TextHeight = 9;
constexpr double TextGap = 8;
constexpr double CalloutOffset = 18;
constexpr double CalloutPadding = 4;

// Divides the display's resolution to give pixels per point. At a resolution of 96 that is 1.33,
// so 9 point text becomes 12 pixels high and the 8 point gap rounds to 11.
constexpr double PointsPerInch = 72;
constexpr COLORREF Ink = RGB(32, 32, 32);
constexpr COLORREF Halo = RGB(255, 255, 255);
constexpr COLORREF CalloutFill = RGB(255, 252, 220);

// Takes the centroid of a polygon, the place 0.5 along a polyline and otherwise the centre of the
// bounds, which for a single point is the point itself. In that last case a shape without bounds
// leaves the anchor null. The centre keeps the shape's spatial reference, because DrawCaption
// projects from it.
ComPtr<IPoint> AnchorOf(IGeometry* shape)
{
    ComPtr<IPoint> anchor;
    if (const auto polygon = As<IPolygon>(shape))
        GetCentroid(polygon, anchor.Put());
    else if (Get(shape, &IGeometry::get_Type) == GeometryType::Polyline)
        GetPointAlong(As<IVertexGeometry>(shape), 0.5, anchor.Put());
    else if (const auto bounds = BoundsOf(shape))
        anchor = MakePoint(bounds->Center(), Get(shape, &IGeometry::get_SpatialReference));
    return anchor;
}

// Writes upright text near a pixel of a display whose drawing is under way.
class CaptionPainter : NonCopyable
{
public:
    // Pixels() already runs while the font is created, so m_pixelsPerPoint has to stay declared
    // before m_font. The negative height asks GDI for the height of the characters, not of the
    // cell around them.
    CaptionPainter(HDC dc, double resolution)
        : m_dc(dc), m_pixelsPerPoint(resolution / PointsPerInch),
          m_font(CreateFontW(-Pixels(TextHeight), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                             ANTIALIASED_QUALITY, 0, L"MS Shell Dlg")),
          m_saved(dc)
    {
        SelectObject(m_dc, m_font);
        SetBkMode(m_dc, TRANSPARENT);
    }

    void DrawBeside(POINT anchor, const std::wstring& text) const noexcept
    {
        const POINT corner{anchor.x + Pixels(TextGap), anchor.y - SizeOf(text).cy / 2};
        // Copies shifted by up to one pixel in each direction form a rim that keeps the text
        // readable on a dark map. The ink goes last, or the copies would cover it.
        for (const long dx : {-1, 0, 1})
        {
            for (const long dy : {-1, 0, 1})
                Write({corner.x + dx, corner.y + dy}, text, Halo);
        }
        Write(corner, text, Ink);
    }

    void DrawCallout(POINT anchor, const std::wstring& text) const noexcept
    {
        const SIZE size = SizeOf(text);
        const long padding = Pixels(CalloutPadding);
        const long left = anchor.x + padding;
        // The minimum of three paddings keeps the right edge beyond the pointer's base, which ends
        // four paddings from the left, even for a very narrow name.
        const long right = left + std::max(size.cx, 3 * padding) + 2 * padding;
        const long bottom = anchor.y - Pixels(CalloutOffset);
        const long top = bottom - size.cy - 2 * padding;
        // With the anchor at (100, 100), a padding of 5, an offset of 24 and text of 60 by 15, the
        // box spans 105 to 175 across and 51 to 76 down. The pointer runs from the anchor to its
        // bottom edge between 110 and 125. Polygon closes the figure itself.
        const POINT outline[] = {
            anchor,          {left + padding, bottom},    {left, bottom}, {left, top}, {right, top},
            {right, bottom}, {left + 4 * padding, bottom}};
        // These stock objects take their colours from the device context, so there is no brush or
        // pen to delete.
        SelectObject(m_dc, GetStockObject(DC_BRUSH));
        SelectObject(m_dc, GetStockObject(DC_PEN));
        SetDCBrushColor(m_dc, CalloutFill);
        SetDCPenColor(m_dc, Ink);
        Polygon(m_dc, outline, std::size(outline));
        Write({left + padding, top + padding}, text, Ink);
    }

private:
    long Pixels(double points) const noexcept { return std::lround(points * m_pixelsPerPoint); }

    SIZE SizeOf(const std::wstring& text) const noexcept
    {
        SIZE size{};
        GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size;
    }

    void Write(POINT corner, const std::wstring& text, COLORREF color) const noexcept
    {
        SetTextColor(m_dc, color);
        TextOutW(m_dc, corner.x, corner.y, text.c_str(), static_cast<int>(text.size()));
    }

    const HDC m_dc;
    const double m_pixelsPerPoint;
    const UniqueFont m_font;
    // Declared after the font and so destroyed before it: the device context has to let go of the
    // font before the font is deleted.
    const SavedDC m_saved;
};

class Annotation final : public ComObject<IGraphicElement>
{
public:
    Annotation(IGeometry* shape, std::wstring name, const AnnotationLook& look) noexcept
        : m_shape(shape), m_name(std::move(name)), m_look(look)
    {
    }

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP put_Name(const wchar_t* name) noexcept override { return Store(m_name, TextOf(name)); }
    STDMETHODIMP get_Geometry(IGeometry** geometry) noexcept override { return AnswerWith(geometry, m_shape); }
    STDMETHODIMP putref_Geometry(IGeometry* geometry) noexcept override { return Store(m_shape, geometry); }

    // Its look is fixed: no kind of symbol is the right one.
    STDMETHODIMP putref_Symbol(ISymbol*) noexcept override { return E_INVALIDARG; }

    STDMETHODIMP Draw(IDisplay* display, ITrackCancel*) noexcept override
    {
        // The anchor is worked out anew for each draw, so a geometry set through putref_Geometry
        // needs no further update here.
        return Guard([&] {
            const auto anchor = AnchorOf(m_shape);
            DrawShape(display, anchor);
            if (m_look.caption != Caption::None && !m_name.empty())
                DrawCaption(display, anchor);
        });
    }

private:
    void DrawShape(IDisplay* display, IGeometry* anchor) const
    {
        // The anchor is a point, so without an outline the marker branch below is taken even for
        // lines and areas.
        IGeometry* const drawn[] = {m_look.outlinesShape ? m_shape.Get() : anchor};
        const GeometryType type = Get(drawn[0], &IGeometry::get_Type);
        ShapePainter painter(display);
        if (type != GeometryType::Point && type != GeometryType::Multipoint)
            return painter.DrawLines(drawn, LineWidth, m_look.color);
        // The halo marker is 11 points against 8 for the coloured one, and has to be drawn first
        // to remain visible as a rim.
        painter.DrawMarkers(drawn, m_look.marker, MarkerSize + MarkerRim, Halo);
        painter.DrawMarkers(drawn, m_look.marker, MarkerSize, m_look.color);
    }

    void DrawCaption(IDisplay* display, IPoint* anchor) const
    {
        const auto transform = Require(display, &IDisplay::get_Transform);
        const auto system = Get(transform, &IDisplayTransform::get_SpatialReference);
        // The transform works in the display's spatial reference, which may differ from the
        // shape's. An anchor without a position gets no caption.
        auto position = PositionOf(As<IPoint>(ProjectedCopy(anchor, system)));
        if (!position)
            return;
        POINT pixel{};
        Check(transform->TransformPoints(1, &pixel, &*position, TransformOption::MapToDevice));

        const CaptionPainter painter(Require(display, &IDisplay::get_hDC),
                                     Require(transform, &IDisplayTransform::get_Resolution));
        if (m_look.caption == Caption::Callout)
            painter.DrawCallout(pixel, m_name);
        else
            painter.DrawBeside(pixel, m_name);
    }

    ComPtr<IGeometry> m_shape;
    std::wstring m_name;
    const AnnotationLook m_look;
};

} // namespace

ComPtr<IGraphicElement> MakeAnnotation(IGeometry* shape, const std::wstring& name, const AnnotationLook& look)
{
    return Make<Annotation>(shape, name, look);
}

} // namespace zuvo::platform
