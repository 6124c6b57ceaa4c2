#include "platform/subtypes.h"

#include "framework/text.h"

using namespace zuvo;

namespace
{

std::wstring NameOfCode(ICodedValueDomain* domain, Variant value)
{
    for (long i = 0, count = Get(domain, &ICodedValueDomain::get_CodeCount); i < count; ++i)
    {
        auto code = Converted(Get(domain, &ICodedValueDomain::get_Code, i), value.vt);
        if (code && VarCmp(&*code, &value, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ)
            return Get(domain, &ICodedValueDomain::get_CodeName, i);
    }
    return {};
}

} // namespace

HRESULT SubtypeHelperEx::CreateSubtypeHelper(ITable* table, IQueryFilter* filter) noexcept
{
    return Guard([&] {
        m_subtypes = As<ISubtypes>(table);
        m_subtypeField = Get(m_subtypes, &ISubtypes::get_SubtypeField);
        ThrowUnless(table, E_INVALIDARG);
        return filter && !m_subtypeField.empty() ? filter->AddField(m_subtypeField.c_str()) : S_OK;
    });
}

std::wstring SubtypeHelperEx::GetSubtypeValue(IRow* row, const wchar_t* fieldName, long fieldIndex) const
{
    const Variant value = Get(row, &IRow::get_Value, fieldIndex);
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return {};

    ComPtr<IUnknown> domain;
    if (const auto subtype = m_subtypeField.empty() ? nullptr : As<IRowSubtype>(row))
    {
        const long code = Get(subtype, &IRowSubtype::get_SubtypeCode);
        if (EqualsNoCase(TextOf(fieldName), m_subtypeField))
            return Get(m_subtypes, &ISubtypes::get_SubtypeName, code);
        domain = Get(m_subtypes, &ISubtypes::get_SubtypeDomain, code, fieldName);
    }
    if (!domain)
        domain = Get(Get(Get(row, &IRow::get_Fields), &IFields::get_Field, fieldIndex), &IField::get_Domain);
    return NameOfCode(As<ICodedValueDomain>(domain), value);
}
