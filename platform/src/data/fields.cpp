/*
 * Implements the list of a table's fields and the rules for the values they hold. Fields::Add is
 * the one way into the list and nothing is removed or reordered, so a position stays valid.
 * StorageOf links each field type to a VARIANT type, for checking new fields and for converting
 * values. The functions at the end go through the ITable and IFields interfaces and so do not
 * depend on the Fields class.
 */
#include "data/fields.h"

#include "framework/text.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

// Name and type are fixed for life, which keeps them equal to the copies that Fields holds beside
// the object for its own lookups.
class Field final : public ComObject<IField>
{
public:
    Field(std::wstring_view name, FieldType type) : m_name(name), m_type(type) {}

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP get_Type(FieldType* type) noexcept override { return AnswerWith(type, m_type); }
    STDMETHODIMP get_Domain(IUnknown** domain) noexcept override { return AnswerWith(domain, m_domain); }
    STDMETHODIMP putref_Domain(IUnknown* domain) noexcept override { return Store(m_domain, domain); }

private:
    const std::wstring m_name;
    const FieldType m_type;
    ComPtr<IUnknown> m_domain;
};

VARTYPE StorageOf(FieldType type)
{
    switch (type)
    {
    case FieldType::ShortInteger:
        return VT_I2;
    case FieldType::Integer:
    case FieldType::ObjectId:
        return VT_I4;
    case FieldType::Float:
        return VT_R4;
    case FieldType::Double:
        return VT_R8;
    case FieldType::Date:
        return VT_DATE;
    case FieldType::Text:
    case FieldType::Guid:
    case FieldType::GlobalId:
    case FieldType::Xml:
        return VT_BSTR;
    case FieldType::Geometry:
    case FieldType::Raster:
        return VT_UNKNOWN;
    case FieldType::Blob:
        return VT_ARRAY | VT_UI1;
    }
    // Reached by a number that is none of the enumerators.
    Throw(E_INVALIDARG);
}

} // namespace

STDMETHODIMP Fields::get_Count(long* count) noexcept
{
    return AnswerWith(count, std::ssize(m_fields));
}

STDMETHODIMP Fields::get_Field(long index, IField** field) noexcept
{
    return Answer(field, [&] { return At(m_fields, index).field; });
}

STDMETHODIMP Fields::IndexOf(const wchar_t* name, long* index) noexcept
{
    return AnswerWith(index, Find(TextOf(name)));
}

long Fields::Add(std::wstring_view name, FieldType type)
{
    // No field type is stored as VT_EMPTY, so the last comparison serves to call StorageOf, which
    // throws for an unknown type. The checks come before the list is touched.
    ThrowUnless(!name.empty() && Find(name) == NoField && StorageOf(type) != VT_EMPTY, E_INVALIDARG);
    m_fields.push_back({std::wstring(name), type, Make<Field>(name, type)});
    return std::ssize(m_fields) - 1;
}

// Ignores case, so Name and NAME cannot both be added.
long Fields::Find(std::wstring_view name) const noexcept
{
    const auto found = std::ranges::find_if(m_fields, [&](const Entry& held) { return EqualsNoCase(held.name, name); });
    return found == m_fields.end() ? NoField : found - m_fields.begin();
}

Variant ValueForField(const VARIANT& value, FieldType type)
{
    // Empty and null both become null, whatever the field type.
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return Variant::Null();
    if (value.vt == StorageOf(type))
        return value;
    // A VT_I4 of 7 is converted to VT_R8 for a Double field and to VT_BSTR for a Text field.
    auto converted = Converted(value, StorageOf(type));
    ThrowUnless(converted, DISP_E_TYPEMISMATCH);
    return std::move(*converted);
}

long FieldIndexOf(ITable* table, const wchar_t* name)
{
    const auto fields = Get(table, &ITable::get_Fields);
    return fields ? Require(fields, &IFields::IndexOf, name) : NoField;
}

std::wstring FirstTextField(ITable* table)
{
    const auto fields = Get(table, &ITable::get_Fields);
    for (long i = 0, count = Get(fields, &IFields::get_Count); i < count; ++i)
    {
        // Only the type Text counts: Guid, GlobalId and Xml fields are passed over, although they
        // are stored as strings too.
        if (const auto field = Get(fields, &IFields::get_Field, i); Get(field, &IField::get_Type) == FieldType::Text)
            return Get(field, &IField::get_Name);
    }
    return {};
}

} // namespace zuvo::platform
