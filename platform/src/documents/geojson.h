#pragma once

#include "documents/records.h"

namespace zuvo::platform
{

// Gathers the features of one GeoJSON text.
class GeoJsonReader
{
public:
    // Parses a file, GeoJSON or not, and keeps the features that it lists.
    Json Parse(const std::filesystem::path& path);

    // Takes what the root still holds, and answers one table for each kind of shape: points, then lines, then
    // polygons. There is always at least one.
    std::vector<ComPtr<IFeatureTable>> Finish(const Json& root, const std::wstring& name, const FieldTypes& declared);

private:
    void AddFeature(const Json& feature);
    void AddShapes(const Json& geometry, const Json& properties);

    std::map<GeometryType, Records> m_kinds;
    std::vector<Json> m_withoutShape;
    bool m_hasMultipoints = false;
    long m_featureCount = 0;
};

// Refuses a code that the platform does not know.
ComPtr<ISpatialReference> SystemWithCode(long epsg);

} // namespace zuvo::platform
