/*
 * Turns a style into the platform's symbol objects for lines, markers and fills, and supplies a
 * default style for layers and another for selected features. MakeSymbol picks the symbol class by
 * geometry type and passes on just the style values that this class takes.
 */
#include "layers/simple_symbol.h"

#include <array>
#include <numeric>

namespace zuvo::platform
{
namespace
{

constexpr std::array StrongColors{RGB(200, 70, 60), RGB(40, 110, 180), RGB(50, 140, 90), RGB(215, 130, 30),
                                  RGB(130, 90, 170)};
constexpr std::array PaleColors{RGB(244, 204, 192), RGB(196, 218, 238), RGB(204, 228, 196), RGB(248, 228, 180),
                                RGB(220, 208, 234)};
constexpr COLORREF SelectionColor = RGB(0, 230, 255);

template <class Interface> ComPtr<Interface> ColoredSymbol(REFCLSID kind, COLORREF packed)
{
    const auto color = Create<IColor>(CLSID_Color);
    Check(color->put_Packed(packed));
    auto symbol = Create<Interface>(kind);
    Check(symbol->putref_Color(color));
    return symbol;
}

ComPtr<ILineSymbol> LineSymbol(COLORREF color, double width)
{
    auto line = ColoredSymbol<ILineSymbol>(CLSID_LineSymbol, color);
    Check(line->put_Width(width));
    return line;
}

} // namespace

SymbolStyle DefaultStyle(std::wstring_view layerName, GeometryType type)
{
    // Both palettes must have the same length, for arrays of different sizes could not meet in
    // this conditional.
    const auto& colors = type == GeometryType::Polygon ? PaleColors : StrongColors;
    // The character codes are added up, and the remainder picks the colour: "ab" gives 97 + 98 =
    // 195, and 195 % 5 = 0, the first one. An empty name gets the first one too.
    return {.color = colors[std::accumulate(layerName.begin(), layerName.end(), 0U) % colors.size()]};
}

SymbolStyle SelectionStyle()
{
    // Larger and wider than the defaults of 5 and 1, and without a filling, so that a selected
    // polygon does not hide what lies under it.
    return {.color = SelectionColor, .size = 8, .width = 2, .filled = false, .outline = SelectionColor};
}

ComPtr<ISymbol> MakeSymbol(GeometryType type, const SymbolStyle& style)
{
    if (type == GeometryType::Polyline)
        return LineSymbol(style.color, style.width);
    if (type == GeometryType::Point || type == GeometryType::Multipoint)
    {
        const auto marker = ColoredSymbol<IMarkerSymbol>(CLSID_MarkerSymbol, style.color);
        Check(marker->put_Style(style.marker));
        Check(marker->put_Size(style.size));
        return marker;
    }
    // Types not handled above, polygons among them, get a fill.
    const auto fill = ColoredSymbol<IFillSymbol>(CLSID_FillSymbol, style.color);
    Check(fill->put_Style(style.filled ? FillStyle::Filled : FillStyle::OutlineOnly));
    // Null is set too when the style has no outline, so the result does not depend on what a new
    // fill symbol starts with.
    Check(fill->putref_Outline(style.outline ? LineSymbol(*style.outline, style.width) : nullptr));
    return fill;
}

} // namespace zuvo::platform
