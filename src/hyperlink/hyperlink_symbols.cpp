/*
 * Supplies the symbols for marking linked features and builds a graphic element for a given shape.
 * Update must run before CreateHyperlinkGraphic, since a missing symbol means that no mark is
 * made. The elements are sorted into markers, lines and fills, which lets the caller decide in
 * what order they are drawn.
 */
#include "hyperlink/hyperlink_symbols.h"

namespace zuvo
{
namespace
{

constexpr COLORREF DefaultColor = RGB(0, 0, 255);
constexpr double DefaultMarkerSize = 6;
constexpr double DefaultLineWidth = 3;
constexpr wchar_t ElementName[] = L"Hyperlink graphic {DB10BED1-F291-44A9-87D9-30D85A4F77F1}";

// Throws when the color or the symbol cannot be made; Supply catches this in Guard.
template <class Symbol> ComPtr<Symbol> ColoredSymbol(REFCLSID kind)
{
    const auto color = Create<IColor>(CLSID_Color);
    Check(color->put_Packed(DefaultColor));
    auto symbol = Create<Symbol>(kind);
    Check(symbol->putref_Color(color));
    return symbol;
}

ComPtr<IMarkerSymbol> DefaultMarker()
{
    auto marker = ColoredSymbol<IMarkerSymbol>(CLSID_MarkerSymbol);
    Check(marker->put_Style(MarkerStyle::Circle));
    Check(marker->put_Size(DefaultMarkerSize));
    return marker;
}

ComPtr<ILineSymbol> DefaultLine()
{
    auto line = ColoredSymbol<ILineSymbol>(CLSID_LineSymbol);
    Check(line->put_Width(DefaultLineWidth));
    return line;
}

ComPtr<IFillSymbol> DefaultFill()
{
    auto fill = Create<IFillSymbol>(CLSID_FillSymbol);
    // The inside stays empty, so the mark does not hide the polygon beneath it.
    Check(fill->put_Style(FillStyle::OutlineOnly));
    Check(fill->putref_Outline(DefaultLine()));
    return fill;
}

// A symbol that cannot be made stays missing: the links still work without their marks.
template <class Symbol>
void Supply(ComPtr<ISymbol>& symbol, const CHookHelper& hook, const wchar_t* setting, ComPtr<Symbol> (*makeDefault)())
{
    // The setting is read only while no symbol is held. A setting of the wrong kind converts to
    // null and leads to the default.
    if (!symbol)
        symbol = As<Symbol>(Get(hook, &CHookHelper::get_ObjectSetting, setting));
    if (!symbol)
        Guard([&] { symbol = makeDefault(); });
}

void AddGraphic(REFCLSID kind, ISymbol* symbol, IGeometry* geometry, HyperlinkGraphics::List& list)
{
    // Either a missing symbol or a failed creation ends here without an error, and the feature
    // just goes unmarked.
    const auto element = symbol ? TryCreate<IGraphicElement>(kind) : nullptr;
    if (!element)
        return;
    element->putref_Symbol(symbol);
    element->putref_Geometry(geometry);
    element->put_Name(ElementName);
    list.push_back(element);
}

} // namespace

void HyperlinkSymbols::Update(const CHookHelper& hook)
{
    if (!hook.get_BoolSetting(L"Display Hyperlink Symbols"))
    {
        *this = {};
        return;
    }
    Supply(m_marker, hook, L"HyperLink Marker Symbol", DefaultMarker);
    Supply(m_line, hook, L"HyperLink Line Symbol", DefaultLine);
    Supply(m_fill, hook, L"HyperLink Fill Symbol", DefaultFill);
}

// Points and multipoints share the marker symbol. Shapes of other types, and a null geometry if
// its type is none of these, get no mark.
void HyperlinkSymbols::CreateHyperlinkGraphic(IGeometry* geometry, HyperlinkGraphics& graphics) const
{
    switch (Get(geometry, &IGeometry::get_Type))
    {
    case GeometryType::Point:
    case GeometryType::Multipoint:
        return AddGraphic(CLSID_MarkerElement, m_marker, geometry, graphics.markers);
    case GeometryType::Polyline:
        return AddGraphic(CLSID_LineElement, m_line, geometry, graphics.lines);
    case GeometryType::Polygon:
        return AddGraphic(CLSID_PolygonElement, m_fill, geometry, graphics.fills);
    default:
        return;
    }
}

} // namespace zuvo
