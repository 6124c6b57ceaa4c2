/*
 * Implements colours, symbols and graphic elements, and registers their classes. An element passes
 * its geometry to its symbol, whose Draw checks the arguments, reads the colour and calls
 * DrawShapes of the derived class, which does the work through a ShapePainter. Symbols refer to a
 * colour object and elements to a symbol, so a change to a shared object shows at the next
 * drawing.
 */
#include "core/class_table.h"
#include "display/shape_painter.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

constexpr COLORREF DefaultInk = RGB(64, 64, 64);
constexpr COLORREF DefaultFill = RGB(208, 208, 208);

class Color final : public ComObject<IColor>
{
public:
    explicit Color(COLORREF packed = 0) noexcept : m_packed(packed) {}

    STDMETHODIMP get_Packed(COLORREF* color) noexcept override { return AnswerWith(color, m_packed); }
    STDMETHODIMP put_Packed(COLORREF color) noexcept override { return Store(m_packed, color); }

private:
    COLORREF m_packed;
};

// NaN, infinity and negative sizes are refused and the old value stays. Zero is accepted, and a
// line of that width is still drawn one pixel wide.
HRESULT StoreSize(double& member, double size) noexcept
{
    return std::isfinite(size) && size >= 0 ? Store(member, size) : E_INVALIDARG;
}

// Holds the colour and the checks that the symbols share, so that DrawShapes gets a display, at
// least one shape and a colour already read.
template <class Interface> class Symbol : public ComObject<Interface>
{
public:
    STDMETHODIMP get_Color(IColor** color) noexcept override { return AnswerWith(color, m_color); }
    // Null is refused because Draw reads the colour without testing for it.
    STDMETHODIMP putref_Color(IColor* color) noexcept override { return color ? Store(m_color, color) : E_POINTER; }

    STDMETHODIMP Draw(IDisplay* display, long count, IGeometry* const* shapes) noexcept override
    {
        return Guard([&] {
            // A null array is an error only if shapes are announced; a count of 0 or less draws
            // nothing and succeeds.
            ThrowUnless(display && (shapes || count <= 0), E_POINTER);
            if (count > 0)
                DrawShapes(display, Shapes(shapes, count), Require(m_color, &IColor::get_Packed));
        });
    }

protected:
    explicit Symbol(COLORREF color) : m_color(Make<Color>(color)) {}

private:
    virtual void DrawShapes(IDisplay* display, Shapes shapes, COLORREF color) = 0;

    ComPtr<IColor> m_color;
};

class MarkerSymbol final : public Symbol<IMarkerSymbol>
{
public:
    MarkerSymbol() : Symbol(DefaultInk) {}

    STDMETHODIMP put_Style(MarkerStyle style) noexcept override { return Store(m_style, style); }
    STDMETHODIMP put_Size(double size) noexcept override { return StoreSize(m_size, size); }

private:
    void DrawShapes(IDisplay* display, Shapes shapes, COLORREF color) override
    {
        ShapePainter(display).DrawMarkers(shapes, m_style, m_size, color);
    }

    MarkerStyle m_style = MarkerStyle::Circle;
    // In points, so at 96 pixels per inch a marker is 6 * 96 / 72 = 8 pixels across.
    double m_size = 6;
};

class LineSymbol final : public Symbol<ILineSymbol>
{
public:
    LineSymbol() : Symbol(DefaultInk) {}

    STDMETHODIMP put_Width(double width) noexcept override { return StoreSize(m_width, width); }

private:
    void DrawShapes(IDisplay* display, Shapes shapes, COLORREF color) override
    {
        ShapePainter(display).DrawLines(shapes, m_width, color);
    }

    double m_width = 1;
};

class FillSymbol final : public Symbol<IFillSymbol>
{
public:
    FillSymbol() : Symbol(DefaultFill) {}

    STDMETHODIMP put_Style(FillStyle style) noexcept override { return Store(m_style, style); }
    STDMETHODIMP putref_Outline(ILineSymbol* outline) noexcept override { return Store(m_outline, outline); }

private:
    void DrawShapes(IDisplay* display, Shapes shapes, COLORREF color) override
    {
        // The fill comes first, or it would cover the inner half of the outline.
        if (m_style != FillStyle::OutlineOnly)
            ShapePainter(display).FillAreas(shapes, color);
        // The outline is a symbol in its own right and uses its own colour, not the one passed in
        // here. Without one, only the fill is drawn.
        if (m_outline)
            Check(m_outline->Draw(display, static_cast<long>(shapes.size()), shapes.data()));
    }

    FillStyle m_style = FillStyle::Filled;
    // A new fill symbol thus has a dark outline, one point wide, until putref_Outline replaces it
    // or removes it with null.
    ComPtr<ILineSymbol> m_outline = Make<LineSymbol>();
};

// `Kind` is the interface of the symbols that it takes.
template <class Kind, class DefaultSymbol> class GraphicElement final : public ComObject<IGraphicElement>
{
public:
    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP put_Name(const wchar_t* name) noexcept override { return Store(m_name, TextOf(name)); }
    STDMETHODIMP get_Geometry(IGeometry** geometry) noexcept override { return AnswerWith(geometry, m_geometry); }
    STDMETHODIMP putref_Geometry(IGeometry* geometry) noexcept override { return Store(m_geometry, geometry); }

    STDMETHODIMP putref_Symbol(ISymbol* symbol) noexcept override
    {
        // The check on the interface keeps, for example, a fill symbol out of a line element; the
        // current symbol then stays.
        return Is<Kind>(symbol) ? Store(m_symbol, symbol) : E_INVALIDARG;
    }

    STDMETHODIMP Draw(IDisplay* display, ITrackCancel*) noexcept override
    {
        return Guard([&] {
            // The default is made at the first drawing without a symbol and then kept for later
            // ones.
            if (!m_symbol)
                m_symbol = Make<DefaultSymbol>();
            // Draw takes an array of plain pointers, so the address of this local serves as an
            // array of one. It may be null, since an element starts without a geometry.
            IGeometry* const shape = m_geometry;
            return m_symbol->Draw(display, 1, &shape);
        });
    }

private:
    std::wstring m_name;
    ComPtr<IGeometry> m_geometry;
    ComPtr<ISymbol> m_symbol;
};

const PlatformClass colorClass(CLSID_Color, CreateInstanceOf<Color>);
const PlatformClass markerSymbolClass(CLSID_MarkerSymbol, CreateInstanceOf<MarkerSymbol>);
const PlatformClass lineSymbolClass(CLSID_LineSymbol, CreateInstanceOf<LineSymbol>);
const PlatformClass fillSymbolClass(CLSID_FillSymbol, CreateInstanceOf<FillSymbol>);
// The template arguments belong together: the default symbol must offer the interface that
// putref_Symbol asks for.
const PlatformClass markerElementClass(CLSID_MarkerElement,
                                       CreateInstanceOf<GraphicElement<IMarkerSymbol, MarkerSymbol>>);
const PlatformClass lineElementClass(CLSID_LineElement, CreateInstanceOf<GraphicElement<ILineSymbol, LineSymbol>>);
const PlatformClass polygonElementClass(CLSID_PolygonElement,
                                        CreateInstanceOf<GraphicElement<IFillSymbol, FillSymbol>>);

} // namespace
} // namespace zuvo::platform
