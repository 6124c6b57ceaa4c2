/*
 * Sorts GeoJSON features by kind of shape and makes a table of each kind. Features arrive either
 * from Parse, while the file is still being parsed, or from Finish, out of the root it is given;
 * both ways lead through AddFeature to AddShapes, which gathers the records. Finish then places
 * the features without a shape and fills the tables. The gathered state is not cleared, so a
 * reader serves one text, and Finish is called once, after Parse if there is a file.
 */
#include "documents/geojson.h"
#include "display/viewport.h"

namespace zuvo::platform
{
namespace
{

constexpr std::size_t ZIndex = 2;
constexpr std::size_t MIndex = 3;

// `ReadKey` without its cost, for the members that every feature has. Null for a missing one.
const Json& MemberOf(const Json& object, const char* key)
{
    // Static because the answer is a reference, which has to outlive the call.
    static const Json missing;
    const auto found = AsObject(object).find(key);
    return found == object.end() ? missing : *found;
}

// The answer points into the object's own string, so it is valid only while that object lives and
// stays unchanged.
std::string_view TypeOf(const Json& object)
{
    const Json& type = MemberOf(object, "type");
    if (!type.is_string())
        Refuse(L"\"type\" is missing");
    return type.get_ref<const std::string&>();
}

Vertex ReadPosition(const Json& position, IGeometry* shape)
{
    // The index of z is also the number of coordinates before it, and x and y are required.
    if (AsArray(position).size() < ZIndex)
        Refuse(L"a position needs two numbers");
    Vertex vertex{position[0].get<double>(), position[1].get<double>()};
    // Written as a negated "<=" so that a NaN is refused as well: it fails both comparisons,
    // whereas a plain ">" would let it pass.
    if (!(std::abs(vertex.x) <= FarthestCoordinate && std::abs(vertex.y) <= FarthestCoordinate))
        Refuse(L"a position lies too far out to be drawn");
    // A null keeps the place of a missing height: [7, 50, null, 12] gives an m of 12 and leaves
    // the shape without z. One position with a height is enough to make the whole shape aware of
    // z.
    if (position.size() > ZIndex && !position[ZIndex].is_null())
    {
        vertex.z = position[ZIndex].get<double>();
        Check(shape->put_ZAware(VARIANT_TRUE));
    }
    if (position.size() > MIndex && !position[MIndex].is_null())
    {
        vertex.m = position[MIndex].get<double>();
        Check(shape->put_MAware(VARIANT_TRUE));
    }
    return vertex;
}

// The lists of positions lie inside `wrappers` further arrays.
void ReadParts(const Json& coordinates, int wrappers, IVertexGeometry* shape)
{
    // Filled only at the innermost level, where one list of positions becomes one part. For a
    // MultiPolygon the calls go from wrappers 2 to 1 to 0, so the rings of all its polygons end up
    // as parts of a single shape. An empty list adds no part.
    std::vector<Vertex> vertices;
    for (const Json& element : AsArray(coordinates))
    {
        if (wrappers > 0)
            ReadParts(element, wrappers - 1, shape);
        else
            vertices.push_back(ReadPosition(element, shape));
    }
    if (!vertices.empty())
        Check(shape->AddPart(std::ssize(vertices), vertices.data()));
}

ComPtr<IGeometry> ReadShape(std::string_view type, const Json& coordinates)
{
    if (type == "Point")
    {
        const auto point = Create<IPoint>(CLSID_Point);
        // Empty coordinates are allowed and give a point whose position is never set.
        if (!AsArray(coordinates).empty())
            Check(point->put_Position(ReadPosition(coordinates, point)));
        return point;
    }

    struct Layout
    {
        CLSID kind;
        int wrappers;
    };
    static constexpr Choice<Layout> Layouts[] = {{L"MultiPoint", {CLSID_Multipoint, 0}},
                                                 {L"LineString", {CLSID_Polyline, 0}},
                                                 {L"MultiLineString", {CLSID_Polyline, 1}},
                                                 {L"Polygon", {CLSID_Polygon, 1}},
                                                 {L"MultiPolygon", {CLSID_Polygon, 2}}};
    const Layout layout = Choose(FromUtf8(type), Layouts);
    const auto shape = Create<IVertexGeometry>(layout.kind);
    ReadParts(coordinates, layout.wrappers, shape);
    return shape;
}

// Files from before RFC 7946 may name their system, as "EPSG:32632" or "urn:ogc:def:crs:EPSG::32632".
ComPtr<ISpatialReference> ReadCrs(const Json& root)
{
    // A missing "crs" and one that is null are treated alike.
    const Json& crs = MemberOf(root, "crs");
    if (crs.is_null())
        return MakeSystem(Epsg::Wgs84);
    return Within(L"crs", [&] {
        const std::wstring name = ReadKey(MemberOf(crs, "properties"), "name", AsText);
        // The code follows the last colon: both forms above give 32632. Without a colon, rfind
        // answers npos, and npos + 1 wraps to 0, so the number is read from the start of the name.
        return SystemWithCode(
            name.ends_with(L"CRS84") ? Epsg::Wgs84 : std::wcstol(name.c_str() + (name.rfind(L':') + 1), nullptr, 10));
    });
}

} // namespace

ComPtr<ISpatialReference> SystemWithCode(long epsg)
{
    auto system = Get(Create<ISpatialReferenceFactory>(CLSID_SpatialReferenceFactory),
                      &ISpatialReferenceFactory::CreateSystem, epsg);
    if (!system)
        Refuse(Format(L"the coordinate system %ld is not supported", epsg));
    return system;
}

Json GeoJsonReader::Parse(const std::filesystem::path& path)
{
    return ParseFile(path, [this](const Json& feature) { AddFeature(feature); });
}

std::vector<ComPtr<IFeatureTable>> GeoJsonReader::Finish(const Json& root, const std::wstring& name,
                                                         const FieldTypes& declared)
{
    if (const auto type = TypeOf(root); type == "FeatureCollection")
    {
        // After Parse this list no longer holds the features that were taken during parsing, so
        // none is added twice. For GeoJSON that stands in the document itself, they all come from
        // here.
        for (const Json& feature : ReadKey(root, "features", AsArray))
            AddFeature(feature);
    }
    else if (type == "Feature")
        AddFeature(root);
    else
        AddShapes(root, nullptr);

    // The index alone inserts an empty entry. It gives features without a shape a table to go to,
    // and an empty collection its one table.
    if (m_kinds.empty())
        m_kinds[GeometryType::Point];
    // Done only now, when the kinds are known. A file of lines and null shapes thus gives one
    // table of lines instead of a second table for the nulls.
    for (const Json& properties : m_withoutShape)
        m_kinds.begin()->second.Add(properties);

    const auto system = ReadCrs(root);
    std::vector<ComPtr<IFeatureTable>> tables;
    for (const auto& [kind, records] : m_kinds)
    {
        const auto table = Create<ITableAdmin>(CLSID_FeatureTable);
        Check(table->put_Name(name.c_str()));
        // Points and multipoints are gathered under one key, so a single multipoint makes the
        // whole table one of multipoints.
        Check(table->DefineShapes(kind == GeometryType::Point && m_hasMultipoints ? GeometryType::Multipoint : kind,
                                  system));
        records.Fill(table, declared, system);
        tables.push_back(As<IFeatureTable>(table));
    }
    return tables;
}

void GeoJsonReader::AddFeature(const Json& feature)
{
    // Counted from 1, in the order in which the features are met, so that a failure names the
    // feature's place in the text.
    Within(L"feature " + std::to_wstring(++m_featureCount), [&] {
        if (TypeOf(feature) != "Feature")
            Refuse(L"\"type\" is not \"Feature\"");
        AddShapes(MemberOf(feature, "geometry"), MemberOf(feature, "properties"));
    });
}

// A collection gives one record for each shape in it, all with the same properties: a point and a
// line become two records in two tables. Collections inside collections are taken apart in the
// same way.
void GeoJsonReader::AddShapes(const Json& geometry, const Json& properties)
{
    if (geometry.is_null())
        return m_withoutShape.push_back(properties);
    if (TypeOf(geometry) == "GeometryCollection")
    {
        const Json& members = ReadKey(geometry, "geometries", AsArray);
        for (const Json& member : members)
            AddShapes(member, properties);
        // Without this, a feature with an empty collection would lose its properties.
        if (members.empty())
            m_withoutShape.push_back(properties);
        return;
    }
    const auto shape = ReadShape(TypeOf(geometry), MemberOf(geometry, "coordinates"));
    const GeometryType type = Require(shape, &IGeometry::get_Type);
    m_hasMultipoints |= type == GeometryType::Multipoint;
    m_kinds[type == GeometryType::Multipoint ? GeometryType::Point : type].Add(properties, shape);
}

} // namespace zuvo::platform
