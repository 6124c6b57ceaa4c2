// Shapes, layers and maps in a line or two. All throw on failure.
#pragma once

#include "platform/map.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zuvo::test
{

// A projected system in metres, in which most tests live.
inline constexpr long TownSystem = Epsg::UtmNorth + 32;

// Without a spatial reference: a layer gives them its own.
ComPtr<IGeometry> PointAt(double x, double y);
ComPtr<IGeometry> LineThrough(std::initializer_list<Vertex> vertices);
ComPtr<IGeometry> PolygonOf(std::initializer_list<Vertex> ring);
ComPtr<IGeometry> Box(double xMin, double yMin, double xMax, double yMax);

struct FieldSpec
{
    const wchar_t* name;
    FieldType type = FieldType::Text;
};

// A value that converts from the literals of a test.
struct Value : Variant
{
    using Variant::Variant;
    Value(const Variant& value) : Variant(value) {}
    Value(const wchar_t* text) : Variant(text) {}
    Value(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Value(int number) noexcept : Variant(number) {}
    Value(double number) noexcept : Variant(number) {}
};

struct FeatureSpec
{
    ComPtr<IGeometry> shape;
    std::vector<Value> values = {};
};

struct LayerSpec
{
    const wchar_t* name;
    std::vector<FeatureSpec> features; // their object identifiers count from 1
    std::vector<FieldSpec> fields = {{L"Name"}};
    COLORREF color = RGB(0, 160, 0); // of the markers, lines or fills, which have no outline
    long system = TownSystem;
};

//     const auto parcels = MakeLayer({L"Parcels", {{Box(0, 0, 100, 100), {L"North"}}}});
ComPtr<IFeatureLayerInfo> MakeLayer(const LayerSpec& spec);
ComPtr<ITable> MakeTable(const wchar_t* name, const std::vector<FieldSpec>& fields,
                         const std::vector<std::vector<Value>>& rows);

// One colour all over.
ComPtr<IRasterLayer> MakeRasterLayer(const wchar_t* name, const Bounds& extent, COLORREF color,
                                     long system = TownSystem);

// The first layer lies on top.
ComPtr<ILayer> MakeGroup(const wchar_t* name, const std::vector<ComPtr<ILayer>>& layers);
ComPtr<IMap> MakeMap(const std::vector<ComPtr<ILayer>>& layers, long system = TownSystem);

ComPtr<IFeature> FeatureOf(IFeatureLayerInfo* layer, long objectId);

} // namespace zuvo::test
