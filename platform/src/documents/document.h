// The parts of a document, each read in a file of its own. samples/README.md describes the keys.
#pragma once

#include "documents/records.h"
#include "platform/host.h"

namespace zuvo::platform
{

// File names in a document start from its folder.
using Folder = std::filesystem::path;

ComPtr<IMap> ReadMap(const Json& map, const Folder& folder);

// Between the layers and tables that the map has by then.
void ReadRelationships(const Json& entries, IMap* map);

// From the bottom up: the order in which they are added.
std::vector<ComPtr<ILayer>> ReadLayers(const Json& layers, const Folder& folder);

// One feature layer, or for several kinds of shape a group with a layer for each.
ComPtr<ILayer> LayerOfTables(const std::vector<ComPtr<IFeatureTable>>& tables, const std::wstring& name);

// The "extent" of an object, in its "system".
ComPtr<IEnvelope> ReadExtent(const Json& owner);
ComPtr<ISpatialReference> ReadSystem(const Json& code);

// A copy of a table of polygons in which each is a solid, as high in metres as the field says.
ComPtr<IFeatureTable> Extruded(IFeatureTable* table, const std::wstring& heightField);

ComPtr<IRaster> LoadRaster(const std::wstring& file, const Folder& folder);

// Attachments and a raster field; the table has no layer yet.
void ReadFileKeys(const Json& entry, ITable* table, const Folder& folder);

void ReadSymbol(const Json& symbol, IFeatureLayerInfo* layer);
void ReadLinkKeys(const Json& entry, IFeatureLayerInfo* layer);

// The keys that feature layers and tables share. The presenter is the layer, or the table itself.
FieldTypes ReadFieldTypes(const Json& owner);
void ReadFieldKeys(const Json& owner, ITable* table, IUnknown* presenter);

// What a document says about its host.
class HostOptions
{
public:
    explicit HostOptions(const Json& document);

    void ApplyTo(IHostControl* control) const;

private:
    std::vector<std::pair<std::wstring, Variant>> m_settings;
    std::map<Permission, VARIANT_BOOL> m_permissions;
    std::wstring m_hyperlinkBase;
};

} // namespace zuvo::platform
