#include "documents/records.h"

#include "data/fields.h"

#include <cmath>

namespace zuvo::platform
{
namespace
{

constexpr std::size_t MostFields = 1000;

// Above it, a double no longer shows every digit of an integer.
constexpr double LargestExactInteger = 1e15;

// What no field type holds is kept as it was written.
Variant CellValue(const Json& value)
{
    const bool tooLong = value.is_number_integer() && std::abs(value.get<double>()) >= LargestExactInteger;
    return value.is_structured() || value.is_boolean() || tooLong ? Variant(FromUtf8(value.dump())) : AsVariant(value);
}

FieldType Widened(std::optional<FieldType> type, VARTYPE value)
{
    if (type == FieldType::Text || value == VT_BSTR)
        return FieldType::Text;
    return type == FieldType::Double || value == VT_R8 ? FieldType::Double : FieldType::Integer;
}

// A file's names may differ only in case, or be those of the table's own fields.
std::wstring FreeName(ITable* table, const std::wstring& wanted)
{
    std::wstring name = wanted;
    for (int suffix = 1; name.empty() || FieldIndexOf(table, name.c_str()) != NoField; ++suffix)
        name = Format(L"%s_%d", wanted, suffix);
    return name;
}

} // namespace

void Records::Add(const Json& properties, IGeometry* shape)
{
    if (!properties.is_null())
    {
        for (const auto& [name, json] : AsObject(properties).get_ref<const Json::object_t&>())
        {
            const std::size_t column = ColumnNamed(name);
            if (json.is_null())
                continue;
            m_cells.push_back({column, CellValue(json)});
            m_columns[column].type = Widened(m_columns[column].type, m_cells.back().value.vt);
        }
    }
    m_records.push_back({shape, m_cells.size()});
}

std::size_t Records::ColumnNamed(const std::string& name)
{
    const auto [found, added] = m_columnsByName.try_emplace(name, m_columns.size());
    if (added)
        m_columns.push_back({FromUtf8(name), std::nullopt});
    if (m_columns.size() > MostFields)
        Refuse(Format(L"there are more than %d fields", static_cast<int>(MostFields)));
    return found->second;
}

void Records::Fill(ITableAdmin* table, const FieldTypes& declared, ISpatialReference* system) const
{
    std::vector<long> fields;
    for (const auto& [name, found] : m_columns)
    {
        const FieldType type = declared.contains(name) ? declared.at(name) : found.value_or(FieldType::Text);
        fields.push_back(Require(table, &ITableAdmin::AddField, FreeName(As<ITable>(table), name).c_str(), type));
    }

    std::size_t next = 0;
    for (const auto& [shape, endOfCells] : m_records)
    {
        const auto row = Require(table, &ITableAdmin::AddRow);
        if (shape)
        {
            Check(shape->putref_SpatialReference(system));
            Check(As<IFeature>(row)->putref_Shape(shape));
        }
        for (; next < endOfCells; ++next)
        {
            const auto& [column, value] = m_cells[next];
            const HRESULT stored = row->put_Value(fields[column], value);
            if (stored == DISP_E_TYPEMISMATCH)
                Refuse(
                    Format(L"\"%s\" does not fit the field %s", ToText(value).value_or(L""), m_columns[column].name));
            Check(stored);
        }
    }
}

} // namespace zuvo::platform
