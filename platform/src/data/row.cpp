/*
 * Presents one position of a table as a row object. The row stores no values: reads and writes go
 * to the table, so two rows made for the same position show the same data. It holds a reference
 * that keeps the table alive, and its position never changes. Which interfaces it answers depends
 * on the table behind it.
 */
#include "data/row.h"

namespace zuvo::platform
{
namespace
{

class Row final : public ComObject<IFeature, IJoinedRow, IRowGroup, RowSubtype>
{
public:
    Row(Table& table, long position, ISpatialReference* outputSystem) noexcept
        : m_table(&table), m_position(position), m_outputSystem(outputSystem)
    {
    }

    STDMETHODIMP get_Table(ITable** table) noexcept override { return AnswerWith(table, m_table); }
    STDMETHODIMP get_Fields(IFields** fields) noexcept override { return m_table->get_Fields(fields); }
    STDMETHODIMP get_HasObjectId(VARIANT_BOOL* has) noexcept override { return AnswerWith(has, true); }
    STDMETHODIMP get_ObjectId(long* id) noexcept override { return AnswerWith(id, Table::ObjectIdAt(m_position)); }

    STDMETHODIMP get_Value(long field, VARIANT* value) noexcept override
    {
        return Answer(value, [&] {
            // Goes through `Shape`, so that the value and `get_Shape` agree on the output system.
            // A missing shape falls through to the table, which answers null.
            const auto shape = m_table->IsShapeField(field) ? Shape() : nullptr;
            return shape ? Variant(shape.Get()) : m_table->ValueAt(m_position, field);
        });
    }

    STDMETHODIMP put_Value(long field, VARIANT value) noexcept override
    {
        return Guard([&] { m_table->SetValue(m_position, field, value); });
    }

    STDMETHODIMP get_Shape(IGeometry** shape) noexcept override
    {
        return Answer(shape, [&] { return Shape(); });
    }

    STDMETHODIMP putref_Shape(IGeometry* shape) noexcept override
    {
        // The output system plays no part in writing; `SetShape` brings the shape into the table's
        // system.
        return Guard([&] { m_table->SetShape(m_position, shape); });
    }

    STDMETHODIMP get_SourceRow(IRow** row) noexcept override
    {
        return Answer(row, [&] {
            // A join adds one copy for each source row in the same order, so copy 5 belongs to
            // source row 5.
            return Require(Require(As<IJoinedTable>(m_table), &IJoinedTable::get_SourceTable), &ITable::GetRow,
                           Table::ObjectIdAt(m_position));
        });
    }

private:
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        // The class declares these interfaces for every row, so those that its table or group
        // cannot back are refused here. `Join` depends on this when it asks a new row for
        // `IFeature` before copying a shape.
        const bool withheld = (iid == IidOf<IFeature>() && !m_table->HasShapes()) ||
                              (iid == IidOf<IJoinedRow>() && !Is<IJoinedTable>(m_table)) ||
                              (iid == IidOf<IRowGroup>() && !m_table->GroupMembers(Table::ObjectIdAt(m_position)));
        return withheld ? E_NOINTERFACE : ComObject::QueryOwnInterface(iid, result);
    }

    ComPtr<IGeometry> Shape() const
    {
        const ComPtr<IGeometry> stored = m_table->ShapeAt(m_position);
        return m_outputSystem ? ProjectedCopy(stored, m_outputSystem) : stored;
    }

    const ComPtr<Table> m_table;
    const long m_position;
    const ComPtr<ISpatialReference> m_outputSystem;
};

} // namespace

ComPtr<IRow> MakeRow(Table& table, long position, ISpatialReference* outputSystem)
{
    return Make<Row>(table, position, outputSystem);
}

} // namespace zuvo::platform
