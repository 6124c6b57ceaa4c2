#pragma once

#include "documents/json.h"
#include "platform/data.h"

#include <map>
#include <unordered_map>

namespace zuvo::platform
{

using FieldTypes = std::map<std::wstring, FieldType>;

// Rows as a file gives them, kept until the last one has shown which fields there are and of what type.
class Records
{
public:
    // The properties are an object or null.
    void Add(const Json& properties, IGeometry* shape = nullptr);

    // A field takes its declared type, or else the narrowest that holds all its values.
    void Fill(ITableAdmin* table, const FieldTypes& declared, ISpatialReference* system = nullptr) const;

private:
    struct Column
    {
        std::wstring name;
        std::optional<FieldType> type;
    };

    struct Cell
    {
        std::size_t column;
        Variant value;
    };

    struct Record
    {
        ComPtr<IGeometry> shape;
        std::size_t endOfCells;
    };

    std::size_t ColumnNamed(const std::string& name);

    std::vector<Column> m_columns;
    std::unordered_map<std::string, std::size_t> m_columnsByName;
    std::vector<Cell> m_cells;
    std::vector<Record> m_records;
};

} // namespace zuvo::platform
