/*
 * Builds a map from its entry in a document, along with the tables that have no shapes. The order
 * of the steps in ReadMap matters: relationships join layers and tables that are already in the
 * map, and the extent comes last because it may have to be worked out from the layers. Name and
 * system are required, while the other keys may be left out.
 */
#include "documents/document.h"
#include "documents/geojson.h"
#include "platform/effects.h"

namespace zuvo::platform
{
namespace
{

constexpr Choice<zuvoUnits> DistanceUnits[] = {{L"meters", zuvoUnits::Meters},
                                               {L"kilometers", zuvoUnits::Kilometers},
                                               {L"feet", zuvoUnits::Feet},
                                               {L"miles", zuvoUnits::Miles}};

ComPtr<ITable> ReadTable(const Json& entry, const Folder& folder)
{
    const std::wstring name = ReadKey(entry, "name", AsText);
    return Within(name, [&] {
        Records records;
        ReadKey(entry, "rows", [&](const Json& source) {
            const Json rows =
                source.is_string()
                    ? Within(AsText(source), [&] { return ParseFile(folder / AsText(source), [](const Json&) {}); })
                    : source;
            for (const Json& row : AsArray(rows))
                records.Add(row);
        });
        const auto admin = Create<ITableAdmin>(CLSID_Table);
        Check(admin->put_Name(name.c_str()));
        // The fields must exist before ReadFieldKeys can find them by name.
        records.Fill(admin, ReadFieldTypes(entry));
        auto table = As<ITable>(admin);
        // The table is its own presenter here, so its settings are kept on the table itself.
        ReadFieldKeys(entry, table, table);
        return table;
    });
}

} // namespace

ComPtr<ISpatialReference> ReadSystem(const Json& code)
{
    return SystemWithCode(AsLong(code));
}

ComPtr<IEnvelope> ReadExtent(const Json& owner)
{
    // The numbers mean nothing without their system, so an extent without a "system" is refused.
    const auto system = ReadKey(owner, "system", ReadSystem);
    return ReadKey(owner, "extent", [&](const Json& extent) {
        const auto numbers = extent.get<std::vector<double>>();
        // An extent needs some width and height: [0, 0, 10, 5] passes, but [0, 0, 0, 5] and one
        // with its corners swapped are refused.
        if (numbers.size() != 4 || numbers[0] >= numbers[2] || numbers[1] >= numbers[3])
            Refuse(L"[xmin, ymin, xmax, ymax] was expected");
        return MakeEnvelope({numbers[0], numbers[1], numbers[2], numbers[3]}, system);
    });
}

ComPtr<IMap> ReadMap(const Json& entry, const Folder& folder)
{
    // Until the name is known, "maps" has to serve as the place in a message.
    const std::wstring name = Within(L"maps", [&] { return ReadKey(entry, "name", AsText); });
    return Within(name, [&] {
        auto map = Create<IMap>(CLSID_Map);
        Check(map->put_Name(name.c_str()));
        Check(map->putref_SpatialReference(ReadKey(entry, "system", ReadSystem)));
        IfKey(entry, "distanceUnits",
              [&](const Json& units) { Check(map->put_DistanceUnits(Choose(AsText(units), DistanceUnits))); });
        IfKey(entry, "dynamic",
              [&](const Json& dynamic) { Check(As<IDynamicMap>(map)->put_IsDynamic(AsFlag(dynamic))); });
        IfKey(entry, "layers", [&](const Json& layers) {
            for (const auto& layer : ReadLayers(layers, folder))
                Check(map->AddLayer(layer));
        });
        IfKey(entry, "tables", [&](const Json& tables) {
            for (const Json& table : AsArray(tables))
                Check(map->AddTable(ReadTable(table, folder)));
        });
        IfKey(entry, "relationships", [&](const Json& relationships) { ReadRelationships(relationships, map); });

        const auto view = As<IActiveView>(map);
        // Without an "extent" of its own the map opens on its full extent, which is asked for only
        // now that the layers are in.
        const auto extent = entry.contains("extent") ? ReadExtent(entry) : Get(view, &IActiveView::get_FullExtent);
        // An extent without bounds is not put, and the view keeps the one it has.
        if (BoundsOf(extent))
            Check(view->put_Extent(extent));
        return map;
    });
}

} // namespace zuvo::platform
