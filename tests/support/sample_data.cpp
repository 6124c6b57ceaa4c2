/*
 * Builds the tables, layers, groups and maps that tests work on. MakeLayer and MakeTable share a
 * path: create a named table, add the fields, then fill rows through the indexes that adding the
 * fields returned. Groups and maps take finished layers and add them from last to first.
 */
#include "support/sample_data.h"

#include "platform/symbols.h"

namespace zuvo::test
{
namespace
{

ComPtr<ITableAdmin> NewTable(REFCLSID kind, const wchar_t* name)
{
    auto table = Create<ITableAdmin>(kind);
    Check(table->put_Name(name));
    return table;
}

// Returns the index that the table gave each field, in the order of the specs. AddRow relies on
// these, so the fields need not start at 0.
std::vector<long> AddFields(ITableAdmin* table, const std::vector<FieldSpec>& fields)
{
    std::vector<long> indexes;
    for (const FieldSpec& field : fields)
        indexes.push_back(Require(table, &ITableAdmin::AddField, field.name, field.type));
    return indexes;
}

// Values go to the fields in order, and there may be fewer of them than fields: one value for two
// fields sets the first alone. A value too many throws from at().
ComPtr<IRow> AddRow(ITableAdmin* table, const std::vector<long>& indexes, const std::vector<Value>& values)
{
    auto row = Require(table, &ITableAdmin::AddRow);
    for (std::size_t i = 0; i < values.size(); ++i)
        Check(row->put_Value(indexes.at(i), values[i]));
    return row;
}

// Null when the platform has no symbols.
ComPtr<ISymbol> PlainSymbol(GeometryType type, COLORREF packed)
{
    // Whatever is neither polygon nor polyline gets a marker.
    auto symbol = TryCreate<ISymbol>(type == GeometryType::Polygon    ? CLSID_FillSymbol
                                     : type == GeometryType::Polyline ? CLSID_LineSymbol
                                                                      : CLSID_MarkerSymbol);
    if (!symbol)
        return nullptr;
    const auto color = Create<IColor>(CLSID_Color);
    Check(color->put_Packed(packed));
    Check(symbol->putref_Color(color));
    // Without an outline, a polygon is drawn in its one colour up to the edge, so tests can look
    // for that colour.
    if (const auto fill = As<IFillSymbol>(symbol))
        Check(fill->putref_Outline(nullptr));
    return symbol;
}

template <class Interface> ComPtr<Interface> NewLayer(REFCLSID kind, const wchar_t* name)
{
    auto layer = Create<Interface>(kind);
    Check(layer->put_Name(Bstr(name).Get()));
    return layer;
}

} // namespace

ComPtr<IGeometry> PointAt(double x, double y)
{
    return MakePoint({x, y});
}

ComPtr<IGeometry> LineThrough(std::initializer_list<Vertex> vertices)
{
    return MakeShape(CLSID_Polyline, vertices);
}

ComPtr<IGeometry> PolygonOf(std::initializer_list<Vertex> ring)
{
    return MakeShape(CLSID_Polygon, ring);
}

ComPtr<IGeometry> Box(double xMin, double yMin, double xMax, double yMax)
{
    // Goes round clockwise and repeats the first corner to close the ring: Box(0, 0, 100, 50) runs
    // (0,0), (0,50), (100,50), (100,0), (0,0).
    return PolygonOf({{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}, {xMin, yMin}});
}

// The first feature decides the geometry type of the whole layer, so the others have to match it.
// A layer without features holds points.
ComPtr<IFeatureLayerInfo> MakeLayer(const LayerSpec& spec)
{
    const auto system = MakeSystem(spec.system);
    const GeometryType type =
        spec.features.empty() ? GeometryType::Point : Get(spec.features.front().shape, &IGeometry::get_Type);
    const auto table = NewTable(CLSID_FeatureTable, spec.name);
    Check(table->DefineShapes(type, system));
    const auto indexes = AddFields(table, spec.fields);
    // Each shape passes through ProjectedCopy with the layer's system before the row gets it.
    for (const FeatureSpec& feature : spec.features)
        Check(As<IFeature>(AddRow(table, indexes, feature.values))->putref_Shape(ProjectedCopy(feature.shape, system)));

    auto layer = NewLayer<IFeatureLayerInfo>(CLSID_FeatureLayer, spec.name);
    Check(layer->putref_FeatureTable(As<IFeatureTable>(table)));
    // Passes null on when the platform has no symbols.
    Check(layer->putref_Symbol(PlainSymbol(type, spec.color)));
    return layer;
}

ComPtr<ITable> MakeTable(const wchar_t* name, const std::vector<FieldSpec>& fields,
                         const std::vector<std::vector<Value>>& rows)
{
    const auto table = NewTable(CLSID_Table, name);
    const auto indexes = AddFields(table, fields);
    for (const auto& values : rows)
        AddRow(table, indexes, values);
    return As<ITable>(table);
}

ComPtr<IRasterLayer> MakeRasterLayer(const wchar_t* name, const Bounds& extent, COLORREF color, long system)
{
    constexpr long Side = 10;
    const auto raster = Create<IRaster>(CLSID_Raster);
    // 10 by 10 cells, so 100 equal colours. The extent below stretches them: 1000 units of width
    // make cells 100 wide. The vector lives until the end of this statement.
    Check(raster->SetCells({Side, Side}, std::vector<COLORREF>(Side * Side, color).data()));
    Check(raster->putref_Extent(MakeEnvelope(extent, MakeSystem(system))));
    auto layer = NewLayer<IRasterLayer>(CLSID_RasterLayer, name);
    Check(layer->putref_Raster(raster));
    return layer;
}

ComPtr<ILayer> MakeGroup(const wchar_t* name, const std::vector<ComPtr<ILayer>>& layers)
{
    auto group = NewLayer<ILayer>(CLSID_GroupLayer, name);
    // Each added layer goes above the earlier ones, so adding backwards leaves the first on top:
    // for {A, B}, B is added and then A.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        Check(As<ILayerContainer>(group)->AddLayer(*layer));
    return group;
}

ComPtr<IMap> MakeMap(const std::vector<ComPtr<ILayer>>& layers, long system)
{
    auto map = Create<IMap>(CLSID_Map);
    Check(map->putref_SpatialReference(MakeSystem(system)));
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        Check(map->AddLayer(*layer));
    return map;
}

// For a layer from MakeLayer, the identifier is the feature's place in the spec, counted from 1.
ComPtr<IFeature> FeatureOf(IFeatureLayerInfo* layer, long objectId)
{
    return As<IFeature>(Require(Require(layer, &IFeatureLayerInfo::get_FeatureTable), &ITable::GetRow, objectId));
}

} // namespace zuvo::test
