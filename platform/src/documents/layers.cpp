/*
 * Builds layers from the entries of a document, or straight from tables that are already filled.
 * ReadLayers chooses a builder by the key that it finds in an entry, then applies the keys that
 * all kinds of layer share; a group leads back into ReadLayers for its members. Lists of layers
 * are handed on from the bottom up, so groups and maps can add them just as they come.
 */
#include "documents/document.h"
#include "documents/geojson.h"
#include "platform/credits.h"
#include "platform/effects.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

template <class Interface> ComPtr<Interface> NamedLayer(REFCLSID kind, std::wstring_view name)
{
    auto layer = Create<Interface>(kind);
    Check(layer->put_Name(Bstr(name).Get()));
    return layer;
}

// Layers are added in the order given, so the first becomes the lowest.
ComPtr<ILayer> GroupOf(const std::vector<ComPtr<ILayer>>& bottomUp, std::wstring_view name)
{
    auto group = NamedLayer<ILayer>(CLSID_GroupLayer, name);
    for (const auto& layer : bottomUp)
        Check(As<ILayerContainer>(group)->AddLayer(layer));
    return group;
}

ComPtr<ILayer> LayerOfTable(IFeatureTable* table, std::wstring_view name)
{
    const auto layer = NamedLayer<IFeatureLayerInfo>(CLSID_FeatureLayer, name);
    Check(layer->putref_FeatureTable(table));
    return layer;
}

// Tables of points and of multipoints are both called points.
const wchar_t* KindOfShapes(IFeatureTable* table)
{
    const GeometryType type = Get(table, &IFeatureTable::get_ShapeType);
    return type == GeometryType::Polygon ? L"polygons" : type == GeometryType::Polyline ? L"lines" : L"points";
}

// The source is a file's name, or GeoJSON itself.
ComPtr<IFeatureTable> ReadFeatures(const Json& source, const std::wstring& name, const FieldTypes& types,
                                   const Folder& folder)
{
    GeoJsonReader reader;
    const auto tables =
        source.is_string()
            ? Within(AsText(source), [&] { return reader.Finish(reader.Parse(folder / AsText(source)), name, types); })
            : reader.Finish(source, name, types);
    // Finish answers a table for each kind of shape and at least one, so more than one means a
    // mix, and front() below always has something to answer.
    if (tables.size() > 1)
        Refuse(L"a layer takes points, lines or polygons, not a mix");
    return tables.front();
}

ComPtr<ILayer> ReadFeatureLayer(const Json& entry, const std::wstring& name, const Folder& folder)
{
    // Needed before the features are read, because the types are used while the table is filled.
    const FieldTypes types = ReadFieldTypes(entry);
    auto table =
        ReadKey(entry, "features", [&](const Json& source) { return ReadFeatures(source, name, types, folder); });
    // Puts the solid copy in the place of the table. This has to come before the steps below,
    // which would otherwise change a table that the layer doesn't show.
    IfKey(entry, "extrude", [&](const Json& field) { table = Extruded(table, AsText(field)); });
    ReadFileKeys(entry, table, folder);
    const auto layer = As<IFeatureLayerInfo>(LayerOfTable(table, name));
    // Waits for the layer, since the layer is the presenter that takes the aliases, visibility and
    // order.
    ReadFieldKeys(entry, table, layer);
    ReadLinkKeys(entry, layer);
    IfKey(entry, "selectable", [&](const Json& selectable) { Check(layer->put_Selectable(AsFlag(selectable))); });
    IfKey(entry, "symbol", [&](const Json& symbol) { ReadSymbol(symbol, layer); });
    return layer;
}

ComPtr<ILayer> ReadRasterLayer(const Json& entry, const std::wstring& name, const Folder& folder)
{
    const auto raster = LoadRaster(ReadKey(entry, "raster", AsText), folder);
    // "extent" and "system" are both required for a raster; ReadExtent refuses an entry without
    // them.
    Check(raster->putref_Extent(ReadExtent(entry)));
    const auto layer = NamedLayer<IRasterLayer>(CLSID_RasterLayer, name);
    Check(layer->putref_Raster(raster));
    return layer;
}

// The first key found decides, in the order features, raster, layers; an entry with several of
// them is read as the first kind.
ComPtr<ILayer> ReadLayerOfItsKind(const Json& entry, const std::wstring& name, const Folder& folder)
{
    if (entry.contains("features"))
        return ReadFeatureLayer(entry, name, folder);
    if (entry.contains("raster"))
        return ReadRasterLayer(entry, name, folder);
    if (entry.contains("layers"))
        return GroupOf(ReadLayers(entry.at("layers"), folder), name);
    Refuse(L"\"features\", \"raster\" or \"layers\" is missing");
}

void ReadCommonKeys(const Json& entry, ILayer* layer)
{
    IfKey(entry, "visible", [&](const Json& visible) { Check(layer->put_Visible(AsFlag(visible))); });
    IfKey(entry, "minimumScale", [&](const Json& scale) { Check(layer->put_MinimumScale(scale.get<double>())); });
    IfKey(entry, "maximumScale", [&](const Json& scale) { Check(layer->put_MaximumScale(scale.get<double>())); });
    IfKey(entry, "transparency",
          [&](const Json& percent) { Check(As<ILayerEffects>(layer)->put_Transparency(AsLong(percent))); });
    IfKey(entry, "service", [&](const Json& service) {
        // A service needs "extent", "system" and "credit"; leaving one out is refused.
        Check(As<IServiceLayer>(layer)->SetService(ReadExtent(service), ReadKey(service, "credit", AsText).c_str()));
    });
}

} // namespace

std::vector<ComPtr<ILayer>> ReadLayers(const Json& entries, const Folder& folder)
{
    std::vector<ComPtr<ILayer>> layers;
    for (const Json& entry : AsArray(entries))
    {
        // Read outside the step below, because the name is what marks the place of later failures.
        const std::wstring name = ReadKey(entry, "name", AsText);
        Within(name, [&] {
            layers.push_back(ReadLayerOfItsKind(entry, name, folder));
            // Comes after the layer is built and applies to groups as well, in addition to the
            // keys of their members.
            ReadCommonKeys(entry, layers.back());
        });
    }
    // The document lists the topmost layer first: [roads, land] becomes land, roads, and roads are
    // added last, above the land.
    std::ranges::reverse(layers);
    return layers;
}

ComPtr<ILayer> LayerOfTables(const std::vector<ComPtr<IFeatureTable>>& tables, const std::wstring& name)
{
    if (tables.size() == 1)
        return LayerOfTable(tables.front(), name);
    std::vector<ComPtr<ILayer>> layers;
    // The reader gives points, lines, polygons. Going backwards puts the polygons at the bottom,
    // where they don't cover the rest. A table named Parks gives layers such as "Parks
    // (polygons)".
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        layers.push_back(LayerOfTable(*table, Format(L"%s (%s)", name, KindOfShapes(*table))));
    return GroupOf(layers, name);
}

} // namespace zuvo::platform
