// How the Identify window writes the values of fields.
#pragma once

#include "platform/subtypes.h"

#include <cmath>

namespace zuvo
{

// As in "Polygon ZM"; empty for a value that holds no shape.
std::wstring GetGeometryTypeText(const VARIANT& value);

// What stands for a null, and for a value of a type that has no text; nothing for any other value.
std::optional<std::wstring> GetPlaceholderText(FieldType type, const VARIANT& value);

// The name of the value's code in the domain that holds for this row and field.
std::optional<std::wstring> GetDomainValueText(ITable* table, IRow* row, IField* field, const VARIANT& value,
                                               long fieldIndex);

// Whatever the layer's field settings say: a placeholder, the name of a subtype or code, or else the value itself.
std::wstring GetPlainValueText(ITable* table, IRow* row, IField* field, long fieldIndex);

// The tolerance is absolute near zero, and grows with the values.
template <std::floating_point T> bool NearlyEqual(T a, T b, T tolerance) noexcept
{
    return std::abs(a - b) <= tolerance * ((std::abs(a) + std::abs(b)) * 0.5 + 1.0);
}

} // namespace zuvo
