#pragma once

#include "data/fields.h"
#include "data/spatial_index.h"
#include "data/table_files.h"
#include "data/table_relations.h"
#include "data/table_subtypes.h"

namespace zuvo::platform
{

// Records in memory, column by column. None is ever removed, so a record's position is its identifier less one.
// Only a table with shapes answers `IFeatureTable`.
class Table : public ComObject<IFeatureTable, IDataset, ITableAdmin, TableFiles, TableRelations, TableSubtypes>
{
public:
    STDMETHODIMP get_Fields(IFields** fields) noexcept override;
    STDMETHODIMP get_ObjectIdField(BSTR* name) noexcept override;
    STDMETHODIMP get_RowCount(long* count) noexcept override;
    STDMETHODIMP GetRow(long objectId, IRow** row) noexcept override;
    STDMETHODIMP Search(IQueryFilter* filter, IRowCursor** cursor) noexcept override;

    STDMETHODIMP get_ShapeField(BSTR* name) noexcept override;
    STDMETHODIMP get_ShapeType(GeometryType* type) noexcept override;
    STDMETHODIMP get_SpatialReference(ISpatialReference** system) noexcept override;
    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override;

    STDMETHODIMP get_Name(BSTR* name) noexcept override;

    STDMETHODIMP put_Name(const wchar_t* name) noexcept override;
    STDMETHODIMP DefineShapes(GeometryType type, ISpatialReference* system) noexcept override;
    STDMETHODIMP AddField(const wchar_t* name, FieldType type, long* index) noexcept override;
    STDMETHODIMP AddRow(IRow** row) noexcept override;

    static constexpr long ObjectIdAt(long position) noexcept { return position + 1; }

    long RowCount() const noexcept { return m_rowCount; }
    bool HasShapes() const noexcept { return m_hasShapes; }
    bool IsShapeField(long field) const noexcept { return m_hasShapes && field == ShapeField; }

    Variant ValueAt(long position, long field) const;
    void SetValue(long position, long field, const VARIANT& value);
    IGeometry* ShapeAt(long position) const { return At(m_shapes, position); }
    void SetShape(long position, IGeometry* shape);

    // Built when it is first needed after a change, so that filling a table costs nothing extra.
    const SpatialIndex& Index();

protected:
    explicit Table(bool hasShapes);

    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override;

private:
    static constexpr long ObjectIdField = 0;
    static constexpr long ShapeField = 1;

    const bool m_hasShapes;
    const ComPtr<Fields> m_fields = Make<Fields>();
    std::wstring m_name;
    long m_rowCount = 0;
    std::vector<std::vector<Variant>> m_columns; // each only as long as its last value that was set
    GeometryType m_shapeType = GeometryType::None;
    ComPtr<ISpatialReference> m_system;
    std::vector<ComPtr<IGeometry>> m_shapes;
    std::optional<SpatialIndex> m_index;
};

} // namespace zuvo::platform
