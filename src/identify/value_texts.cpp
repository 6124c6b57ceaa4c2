/*
 * Finds the text that stands for a field's value. GetPlainValueText tries its sources in turn: a
 * placeholder for nulls, shapes and other content not written out, then the subtype's name, then
 * the name that a domain gives to the code, and last the formatted value. The first source with an
 * answer wins. GetPlaceholderText and GetDomainValueText return nullopt when they have none, which
 * lets the caller go on to the next.
 */
#include "identify/value_texts.h"

#include "framework/text.h"
#include "module/module.h"
#include "resources/identify_ids.h"

#include <cfloat>

namespace zuvo
{
namespace
{

UINT NameOfShapeType(GeometryType type) noexcept
{
    switch (type)
    {
    case GeometryType::Point:
        return IDS_SHAPE_POINT;
    case GeometryType::Multipoint:
        return IDS_SHAPE_MULTIPOINT;
    case GeometryType::Polyline:
        return IDS_SHAPE_POLYLINE;
    case GeometryType::Polygon:
        return IDS_SHAPE_POLYGON;
    case GeometryType::Multipatch:
        return IDS_SHAPE_MULTIPATCH;
    default:
        // Stands for a type without a name, for which GetGeometryTypeText returns an empty text.
        return 0;
    }
}

bool IsCodeOf(const VARIANT& code, VARIANT value)
{
    // The domain may hold its codes in another type than the field, so the code is converted
    // first: a long 5 then matches a double 5.0. A code that cannot be converted is no match.
    auto converted = Converted(code, value.vt);
    if (!converted)
        return false;
    // Rounding can shift a floating-point code slightly, so both floating types are compared with
    // the epsilon of their own precision.
    if (value.vt == VT_R8)
        return NearlyEqual(converted->dblVal, value.dblVal, DBL_EPSILON);
    if (value.vt == VT_R4)
        return NearlyEqual(converted->fltVal, value.fltVal, FLT_EPSILON);
    // Without flags the comparison heeds letter case, so "a" and "A" are different codes.
    return VarCmp(&*converted, &value, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

} // namespace

std::wstring GetGeometryTypeText(const VARIANT& value)
{
    const auto shape = As<IGeometry>(ObjectIn(value));
    const GeometryType type = Get(shape, &IGeometry::get_Type);
    const UINT nameId = NameOfShapeType(type);
    if (!nameId)
        return {};

    // A multipatch always has heights.
    std::wstring suffix;
    if (type != GeometryType::Multipatch && Get(shape, &IGeometry::get_ZAware))
        suffix += ResourceText(IDS_SHAPE_Z);
    if (Get(shape, &IGeometry::get_MAware))
        suffix += ResourceText(IDS_SHAPE_M);
    // The suffixes follow one space and stand together, heights before measures.
    return suffix.empty() ? ResourceText(nameId) : ResourceText(nameId) + L' ' + suffix;
}

std::optional<std::wstring> GetPlaceholderText(FieldType type, const VARIANT& value, IFieldInfo* info)
{
    // Comes before the type, so a null shape or blob reads as null and not as its kind.
    if (value.vt == VT_NULL)
        return ResourceText(IDS_VALUE_NULL);
    switch (type)
    {
    case FieldType::Geometry:
        // An empty text is an answer too: a shape of an unnamed type ends the caller's search with
        // a blank value.
        return GetGeometryTypeText(value);
    case FieldType::Raster:
        return ResourceText(ObjectIn(value) ? IDS_VALUE_RASTER : IDS_VALUE_NULL);
    case FieldType::Blob:
        return ResourceText(IDS_VALUE_BLOB);
    case FieldType::Guid:
    case FieldType::GlobalId:
        // A field info can write an identifier out.
        return info ? std::nullopt : std::optional(ResourceText(IDS_VALUE_GUID));
    case FieldType::Xml:
        return ResourceText(IDS_VALUE_XML);
    default:
        return std::nullopt;
    }
}

std::optional<std::wstring> GetDomainValueText(ITable* table, IRow* row, IField* field, const VARIANT& value,
                                               long fieldIndex)
{
    if (!field || !row || value.vt == VT_EMPTY || value.vt == VT_NULL)
        return std::nullopt;

    ComPtr<IUnknown> domain;
    // A table without subtypes of its own leaves the question to the helper, and goes on to the
    // field's domain if that has no text. Otherwise the row's subtype picks the domain, as one
    // field can have a different domain in each subtype.
    if (const auto subtypes = As<ISubtypes>(table); !subtypes)
    {
        SubtypeHelperEx helper;
        helper.CreateSubtypeHelper(table, nullptr);
        if (auto text = helper.GetSubtypeValue(row, helper.GetSubtypeField().c_str(), fieldIndex); !text.empty())
            return text;
    }
    else if (const auto rowSubtype = As<IRowSubtype>(row))
    {
        // Stays in force if the row cannot tell its subtype.
        long code = NoSubtype;
        rowSubtype->get_SubtypeCode(&code);
        domain = Get(subtypes, &ISubtypes::get_SubtypeDomain, code, Get(field, &IField::get_Name).c_str());
    }

    // The subtype's domain goes before the field's own, which serves only when there is no other.
    const auto codes = As<ICodedValueDomain>(domain ? domain : Get(field, &IField::get_Domain));
    for (long i = 0, count = Get(codes, &ICodedValueDomain::get_CodeCount); i < count; ++i)
    {
        if (IsCodeOf(Get(codes, &ICodedValueDomain::get_Code, i), value))
            return Get(codes, &ICodedValueDomain::get_CodeName, i);
    }
    return std::nullopt;
}

std::wstring GetPlainValueText(ITable* table, IRow* row, IField* field, long fieldIndex, IFieldInfo* info)
{
    const Variant value = Get(row, &IRow::get_Value, fieldIndex);
    if (auto placeholder = GetPlaceholderText(Get(field, &IField::get_Type), value, info))
        return *placeholder;

    SubtypeHelperEx subtypes;
    subtypes.CreateSubtypeHelper(table, nullptr);
    // The subtype field is settled here, ahead of any domain, so that the row shows the subtype's
    // name and not its code.
    if (const std::wstring name = Get(field, &IField::get_Name); EqualsNoCase(name, subtypes.GetSubtypeField()))
        return subtypes.GetSubtypeValue(row, name.c_str(), fieldIndex);
    if (auto codeName = GetDomainValueText(table, row, field, value, fieldIndex))
        return *codeName;
    // Without a field info the bare value is written out, and one that has no text form gives an
    // empty string.
    return info ? Get(info, &IFieldInfo::FormatValue, value) : ToText(value).value_or(L"");
}

} // namespace zuvo
