#pragma once

#include "core/class_table.h"
#include "platform/data.h"

namespace zuvo::platform
{

class Fields final : public ComObject<IFields>
{
public:
    STDMETHODIMP get_Count(long* count) noexcept override;
    STDMETHODIMP get_Field(long index, IField** field) noexcept override;
    STDMETHODIMP IndexOf(const wchar_t* name, long* index) noexcept override;

    // Throws for a name that is empty or taken.
    long Add(std::wstring_view name, FieldType type);
    FieldType TypeOf(long index) const { return At(m_fields, index).type; }

private:
    struct Entry
    {
        std::wstring name;
        FieldType type;
        ComPtr<IField> field;
    };

    long Find(std::wstring_view name) const noexcept;

    std::vector<Entry> m_fields;
};

// The value as a field of that type holds it. Throws when it does not convert.
Variant ValueForField(const VARIANT& value, FieldType type);

// `NoField` for an unknown name or a null table.
long FieldIndexOf(ITable* table, const wchar_t* name);

// Empty when there is none.
std::wstring FirstTextField(ITable* table);

} // namespace zuvo::platform
