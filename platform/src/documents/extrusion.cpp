/*
 * Turns a table of flat polygons into a new table of solids. The shape type and the height field
 * are checked before anything is created; then the fields are defined, and at last the rows are
 * copied one by one, with a solid built over each footprint. The source table is only read, and
 * the new one takes its name and coordinate system.
 */
#include "documents/document.h"

namespace zuvo::platform
{
namespace
{

// Walls and a roof for each ring.
ComPtr<IGeometry> SolidOver(IGeometry* footprint, double height)
{
    const auto solid = Create<IVertexGeometry>(CLSID_Multipatch);
    Check(solid->putref_SpatialReference(Get(footprint, &IGeometry::get_SpatialReference)));
    Check(solid->put_ZAware(VARIANT_TRUE));
    for (long part = 0, parts = Get(footprint, &IGeometry::get_PartCount); part < parts; ++part)
    {
        const VertexRun ring = Require(footprint, &IGeometry::get_Part, part);
        std::vector<Vertex> roof;
        // Starting from the last vertex makes the wall that closes the ring. Where a ring repeats
        // its first vertex at the end, that wall has no length and the comparison below leaves it
        // out.
        Vertex from = *(ring.end() - 1);
        for (const Vertex& to : ring)
        {
            const Vertex wall[] = {{from.x, from.y}, {to.x, to.y}, {to.x, to.y, height}, {from.x, from.y, height}};
            if (from.x != to.x || from.y != to.y)
                Check(solid->AddPart(std::ssize(wall), wall));
            roof.push_back({to.x, to.y, height});
            from = to;
        }
        Check(solid->AddPart(std::ssize(roof), roof.data()));
    }
    return solid;
}

} // namespace

ComPtr<IFeatureTable> Extruded(IFeatureTable* table, const std::wstring& heightField)
{
    const auto fields = Require(table, &ITable::get_Fields);
    const long heightIndex = Require(fields, &IFields::IndexOf, heightField.c_str());
    if (Get(table, &IFeatureTable::get_ShapeType) != GeometryType::Polygon || heightIndex == NoField)
        Refuse(L"this takes polygons and the name of one of their fields");

    const auto solids = Create<ITableAdmin>(CLSID_FeatureTable);
    Check(solids->put_Name(Get(As<IDataset>(table), &IDataset::get_Name).c_str()));
    Check(solids->DefineShapes(GeometryType::Multipatch, Get(table, &IFeatureTable::get_SpatialReference)));
    // From an index in the source to the index in the copy. The two can differ, because the object
    // id and the shape are not copied as fields.
    std::map<long, long> copiedFields;
    for (long index = 0, count = Require(fields, &IFields::get_Count); index < count; ++index)
    {
        const auto field = Require(fields, &IFields::get_Field, index);
        const FieldType type = Require(field, &IField::get_Type);
        if (type != FieldType::ObjectId && type != FieldType::Geometry)
            copiedFields[index] =
                Require(solids, &ITableAdmin::AddField, Require(field, &IField::get_Name).c_str(), type);
    }

    const auto cursor = Require(table, &ITable::Search, nullptr);
    while (const auto feature = As<IFeature>(Require(cursor, &IRowCursor::Next)))
    {
        const auto copy = As<IFeature>(Require(solids, &ITableAdmin::AddRow));
        for (const auto& [from, to] : copiedFields)
            Check(copy->put_Value(to, Require(feature, &IRow::get_Value, from)));
        // A value that gives no number counts as height 0, so the row stays in the copy with a
        // flat solid.
        const double height = ToDouble(Require(feature, &IRow::get_Value, heightIndex)).value_or(0);
        Check(copy->putref_Shape(SolidOver(Require(feature, &IFeature::get_Shape), height)));
    }
    return As<IFeatureTable>(solids);
}

} // namespace zuvo::platform
