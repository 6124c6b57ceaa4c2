#include "platform/relationships.h"
#include "data/fields.h"
#include "documents/document.h"
#include "map/layer_tree.h"

namespace zuvo::platform
{
namespace
{

ComPtr<ITable> TableNamed(IBasicMap* map, const std::wstring& name)
{
    for (const auto& layer : Flattened(LayersOf(map)))
    {
        if (const auto features = As<IFeatureLayerInfo>(layer); features && Get(layer, &ILayer::get_Name) == name)
            return Require(features, &IFeatureLayerInfo::get_FeatureTable);
    }
    for (long i = 0, count = Require(map, &IBasicMap::get_TableCount); i < count; ++i)
    {
        if (auto table = Require(map, &IBasicMap::get_Table, i); Get(As<IDataset>(table), &IDataset::get_Name) == name)
            return table;
    }
    Refuse(L"the map has no feature layer or table \"" + name + L'"');
}

void ReadEnd(const Json& entry, IBasicMap* map, IRelationshipAdmin* relationship, RelationshipRole end)
{
    const auto table = TableNamed(map, ReadKey(entry, "table", AsText));
    const std::wstring field = ReadKey(entry, "field", AsText);
    if (FieldIndexOf(table, field.c_str()) == NoField)
        Refuse(L"there is no field \"" + field + L'"');
    Check(relationship->DefineEnd(end, table, field.c_str(), ReadKey(entry, "label", AsText).c_str()));
}

} // namespace

void ReadRelationships(const Json& entries, IMap* map)
{
    for (const Json& entry : AsArray(entries))
    {
        const auto admin = Create<IRelationshipAdmin>(CLSID_RelationshipClass);
        ReadKey(entry, "origin", [&](const Json& end) { ReadEnd(end, map, admin, RelationshipRole::Origin); });
        ReadKey(entry, "destination",
                [&](const Json& end) { ReadEnd(end, map, admin, RelationshipRole::Destination); });
        Check(As<IMapRelationships>(map)->AddRelationshipClass(As<IRelationshipClass>(admin)));
    }
}

} // namespace zuvo::platform
