// How the Identify window writes the values of fields.
#pragma once

#include "platform/field_settings.h"
#include "platform/subtypes.h"

#include <cmath>

namespace zuvo
{

// As in "Polygon ZM"; empty for a value that holds no shape.
std::wstring GetGeometryTypeText(const VARIANT& value);

// What stands for a null, and for a value of a type that has no text; nothing for any other value.
std::optional<std::wstring> GetPlaceholderText(FieldType type, const VARIANT& value, IFieldInfo* info = nullptr);

// The name of the value's code in the domain that holds for this row and field.
std::optional<std::wstring> GetDomainValueText(ITable* table, IRow* row, IField* field, const VARIANT& value,
                                               long fieldIndex);

// A placeholder, the name of a subtype or code, or else the value itself, as the field info formats it if there is one.
std::wstring GetPlainValueText(ITable* table, IRow* row, IField* field, long fieldIndex, IFieldInfo* info = nullptr);

// The tolerance is absolute near zero, and grows with the values.
template <std::floating_point T> bool NearlyEqual(T a, T b, T tolerance) noexcept
{
    return std::abs(a - b) <= tolerance * ((std::abs(a) + std::abs(b)) * 0.5 + 1.0);
}

} // namespace zuvo
