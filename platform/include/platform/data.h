// Tables, rows and features.
#pragma once

#include "platform/geometry.h"

// With the VARIANT type of a value; any value may be VT_NULL instead.
enum class FieldType : long
{
    ShortInteger = 0, // VT_I2
    Integer = 1,      // VT_I4
    Float = 2,        // VT_R4
    Double = 3,       // VT_R8
    Text = 4,         // VT_BSTR
    Date = 5,         // VT_DATE
    ObjectId = 6,     // VT_I4
    Geometry = 7,     // VT_UNKNOWN
    Blob = 8,         // VT_ARRAY | VT_UI1
    Raster = 9,       // VT_UNKNOWN
    Guid = 10,        // VT_BSTR
    GlobalId = 11,    // VT_BSTR
    Xml = 12,         // VT_BSTR
};

enum class SpatialRelation : long
{
    Intersects = 1,
};

inline constexpr long NoField = -1;
inline constexpr long NoObjectId = -1;

inline constexpr CLSID CLSID_Table = zuvo::ParseGuid("D8ABBD57-5E24-49C4-A571-BEDB10A269CD");
inline constexpr CLSID CLSID_FeatureTable = zuvo::ParseGuid("5F887E59-4B52-4A84-898B-58573EDF5893");
inline constexpr CLSID CLSID_RowFilter = zuvo::ParseGuid("2432535B-DBEC-48D3-A9E9-BD65351DACAF");

ZUVO_INTERFACE(ITable, "D32113A6-926C-49CC-9A9A-8A9F19C22D6B");

ZUVO_INTERFACE(IField, "7E2EF9E6-3E88-490A-A69B-127B191A8BCB");
struct IField : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Type(FieldType* type) noexcept = 0;

    // Null for a field that takes any value.
    ZUVO_METHOD get_Domain(IUnknown** domain) noexcept = 0;
    ZUVO_METHOD putref_Domain(IUnknown* domain) noexcept = 0;
};

ZUVO_INTERFACE(IFields, "BFA43EF2-59C3-48C9-BC08-F9EE45B420A1");
struct IFields : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_Field(long index, IField** field) noexcept = 0;

    // Without regard to case; `NoField` and S_OK for an unknown name.
    ZUVO_METHOD IndexOf(const wchar_t* name, long* index) noexcept = 0;
};

// A light view of one record, made at each request; it keeps its table alive. Compare rows by table and identifier.
ZUVO_INTERFACE(IRow, "D817024A-67D9-43D4-BEF9-04AC59E34EA8");
struct IRow : IUnknown
{
    ZUVO_METHOD get_Table(ITable** table) noexcept = 0;
    ZUVO_METHOD get_Fields(IFields** fields) noexcept = 0;
    ZUVO_METHOD get_HasObjectId(VARIANT_BOOL* has) noexcept = 0;
    ZUVO_METHOD get_ObjectId(long* id) noexcept = 0;
    ZUVO_METHOD get_Value(long field, VARIANT* value) noexcept = 0;

    // Converts the value to the field's type and stores it at once.
    ZUVO_METHOD put_Value(long field, VARIANT value) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IFeature, IRow, "97F71977-9F96-4EF3-AFA8-680C56A0D198");
struct IFeature : IRow
{
    // The stored shape itself, or null: never change it, and project a copy.
    ZUVO_METHOD get_Shape(IGeometry** shape) noexcept = 0;
    ZUVO_METHOD putref_Shape(IGeometry* shape) noexcept = 0;
};

ZUVO_INTERFACE(IRowCursor, "73280D3A-BFEC-4F95-B40C-F6CAF6BBA27F");
struct IRowCursor : IUnknown
{
    // In the order of the object identifiers. S_FALSE and null at the end.
    ZUVO_METHOD Next(IRow** row) noexcept = 0;
};

ZUVO_INTERFACE(IQueryFilter, "728F3B59-FE68-4E85-9A81-ED81EB97AF2C");
struct IQueryFilter : IUnknown
{
    // Names a field that the caller will read. A table may leave the others out; field indexes never change.
    ZUVO_METHOD AddField(const wchar_t* name) noexcept = 0;

    // Keeps the rows whose shape stands in that relation to the area, which may be in any system.
    ZUVO_METHOD SetArea(const wchar_t* shapeField, SpatialRelation relation, IGeometry* area) noexcept = 0;

    // The rows found hand out copies of their shapes in this system.
    ZUVO_METHOD SetOutputSystem(const wchar_t* shapeField, ISpatialReference* system) noexcept = 0;
};

ZUVO_INTERFACE(IDataset, "F9235151-C028-4A1B-93C5-CADCB5855D2C");
struct IDataset : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
};

struct ITable : IUnknown
{
    ZUVO_METHOD get_Fields(IFields** fields) noexcept = 0;
    ZUVO_METHOD get_ObjectIdField(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_RowCount(long* count) noexcept = 0;

    // E_INVALIDARG for an unknown identifier.
    ZUVO_METHOD GetRow(long objectId, IRow** row) noexcept = 0;

    // A null filter finds every row.
    ZUVO_METHOD Search(IQueryFilter* filter, IRowCursor** cursor) noexcept = 0;
};

// A table whose rows answer `IFeature`.
ZUVO_DERIVED_INTERFACE(IFeatureTable, ITable, "D92FBE82-0D29-4CF5-AA8C-CA6837F451F5");
struct IFeatureTable : ITable
{
    ZUVO_METHOD get_ShapeField(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_ShapeType(GeometryType* type) noexcept = 0;
    ZUVO_METHOD get_SpatialReference(ISpatialReference** system) noexcept = 0;
    ZUVO_METHOD get_Extent(IEnvelope** extent) noexcept = 0;
};

// How a host fills a table. A new table has the field "OBJECTID", counted from 1; a feature table also "Shape".
ZUVO_INTERFACE(ITableAdmin, "CE32C6A2-5FCB-4E87-BA9C-1CA06D72EBA3");
struct ITableAdmin : IUnknown
{
    ZUVO_METHOD put_Name(const wchar_t* name) noexcept = 0;

    // For a feature table, before its first row.
    ZUVO_METHOD DefineShapes(GeometryType type, ISpatialReference* system) noexcept = 0;
    ZUVO_METHOD AddField(const wchar_t* name, FieldType type, long* index) noexcept = 0;

    // Its values are null.
    ZUVO_METHOD AddRow(IRow** row) noexcept = 0;
};
