#include "documents/document.h"
#include "layers/simple_symbol.h"

namespace zuvo::platform
{
namespace
{

constexpr Choice<MarkerStyle> Markers[] = {
    {L"circle", MarkerStyle::Circle}, {L"square", MarkerStyle::Square}, {L"diamond", MarkerStyle::Diamond}};

constexpr double LargestSize = 100;

COLORREF ReadColor(const Json& color)
{
    constexpr std::wstring_view Form = L"#RRGGBB";
    const std::wstring text = AsText(color);
    if (text.size() != Form.size() || text[0] != Form[0] ||
        text.find_first_not_of(L"0123456789ABCDEFabcdef", 1) != text.npos)
        Refuse(std::wstring(Form) + L" was expected");
    const auto channel = [&](std::size_t first) { return std::stoi(text.substr(first, 2), nullptr, 16); };
    return RGB(channel(1), channel(3), channel(5));
}

double ReadSize(const Json& size)
{
    const double points = size.get<double>();
    if (points <= 0 || points > LargestSize)
        Refuse(Format(L"more than 0 and at most %g points were expected", LargestSize));
    return points;
}

} // namespace

void ReadSymbol(const Json& symbol, IFeatureLayerInfo* layer)
{
    const GeometryType type =
        Require(Require(layer, &IFeatureLayerInfo::get_FeatureTable), &IFeatureTable::get_ShapeType);
    SymbolStyle style = DefaultStyle(Get(layer, &ILayer::get_Name), type);
    IfKey(symbol, "color", [&](const Json& color) { style.color = ReadColor(color); });
    IfKey(symbol, "marker", [&](const Json& marker) { style.marker = Choose(AsText(marker), Markers); });
    IfKey(symbol, "size", [&](const Json& size) { style.size = ReadSize(size); });
    IfKey(symbol, "width", [&](const Json& width) { style.width = ReadSize(width); });
    IfKey(symbol, "filled", [&](const Json& filled) { style.filled = filled.get<bool>(); });
    IfKey(symbol, "outline",
          [&](const Json& color) { style.outline = color.is_null() ? std::nullopt : std::optional(ReadColor(color)); });
    Check(layer->putref_Symbol(MakeSymbol(type, style)));
}

} // namespace zuvo::platform
