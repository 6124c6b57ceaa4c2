#pragma once

#include "platform/symbols.h"

namespace zuvo::platform
{

// The look of a layer's features, of which each kind of shape takes what it needs. Sizes are in points.
struct SymbolStyle
{
    COLORREF color = 0;
    MarkerStyle marker = MarkerStyle::Circle;
    double size = 5;
    double width = 1; // of a line or an outline
    bool filled = true;
    std::optional<COLORREF> outline = RGB(110, 110, 110);
};

// A colour that the name decides, so that layers differ from one another and look the same at every start.
SymbolStyle DefaultStyle(std::wstring_view layerName, GeometryType type);
SymbolStyle SelectionStyle();

ComPtr<ISymbol> MakeSymbol(GeometryType type, const SymbolStyle& style);

} // namespace zuvo::platform
