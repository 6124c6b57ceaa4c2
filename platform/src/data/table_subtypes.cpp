/*
 * Keeps the subtypes of a table: the field that holds the code, a name for each code, and a domain
 * for each pair of code and field. A code has to be added before a domain can be set for it. A row
 * stores nothing itself; it asks its table for the subtype field and reads its own value there.
 */
#include "data/table_subtypes.h"

#include "data/fields.h"

namespace zuvo::platform
{

STDMETHODIMP TableSubtypes::get_SubtypeField(BSTR* name) noexcept
{
    return AnswerWith(name, m_subtypeField);
}

STDMETHODIMP TableSubtypes::put_SubtypeField(const wchar_t* name) noexcept
{
    return Guard([&] {
        const auto table = As<ITable>(this);
        const auto field = Require(Require(table, &ITable::get_Fields), &IFields::get_Field, FieldIndexOf(table, name));
        const FieldType type = Require(field, &IField::get_Type);
        ThrowUnless(type == FieldType::ShortInteger || type == FieldType::Integer, E_INVALIDARG);
        // Stored last, so a refused field leaves the earlier one in place.
        m_subtypeField = Require(field, &IField::get_Name);
    });
}

STDMETHODIMP TableSubtypes::get_SubtypeName(long code, BSTR* name) noexcept
{
    // An unknown code gives an empty name, not an error.
    return Answer(name, [&] { return m_subtypeNames.contains(code) ? m_subtypeNames.at(code) : std::wstring(); });
}

STDMETHODIMP TableSubtypes::AddSubtype(long code, const wchar_t* name) noexcept
{
    // `emplace` never overwrites, so a second name for a code is refused and the first stays.
    // `NoSubtype` is reserved for rows without a code.
    return Guard(
        [&] { return code != NoSubtype && m_subtypeNames.emplace(code, TextOf(name)).second ? S_OK : E_INVALIDARG; });
}

STDMETHODIMP TableSubtypes::get_SubtypeDomain(long code, const wchar_t* field, IUnknown** domain) noexcept
{
    return Answer(domain, [&] {
        // An unknown field has the index `NoField`, which is never stored as a key, so the answer
        // is null.
        const auto found = m_subtypeDomains.find({code, FieldIndexOf(As<ITable>(this), field)});
        return found == m_subtypeDomains.end() ? nullptr : found->second;
    });
}

STDMETHODIMP TableSubtypes::putref_SubtypeDomain(long code, const wchar_t* field, IUnknown* domain) noexcept
{
    return Guard([&] {
        const long index = FieldIndexOf(As<ITable>(this), field);
        ThrowUnless(m_subtypeNames.contains(code) && index != NoField, E_INVALIDARG);
        // Replaces an earlier domain; a null one reads back as if none were set.
        m_subtypeDomains[{code, index}] = domain;
    });
}

STDMETHODIMP RowSubtype::get_SubtypeCode(long* code) noexcept
{
    return Answer(code, [&] {
        const auto row = As<IRow>(this);
        const auto table = Require(row, &IRow::get_Table);
        const long field = FieldIndexOf(table, Get(As<ISubtypes>(table), &ISubtypes::get_SubtypeField).c_str());
        // A value that gives no number counts as no subtype, just like a missing field.
        return field == NoField ? NoSubtype : ToLong(Require(row, &IRow::get_Value, field)).value_or(NoSubtype);
    });
}

} // namespace zuvo::platform
