/*
 * Forwards table and dataset calls made on a feature layer to the feature table that the layer
 * holds. The table is asked for again at each call through the layer's IFeatureLayerInfo, so
 * nothing is cached here and the table that the layer reports at that moment is the one that
 * answers.
 */
#pragma once

#include "core/class_table.h"
#include "platform/layers.h"

namespace zuvo::platform
{

// An entry that lets a feature layer stand for its table. Every operation fails while it has none.
class LayerTable : public ITable, public IDataset
{
public:
    using Interfaces = InterfaceList<ITable, IDataset>;

    STDMETHODIMP get_Fields(IFields** fields) noexcept override { return Ask(fields, &ITable::get_Fields); }
    STDMETHODIMP get_ObjectIdField(BSTR* name) noexcept override { return Ask(name, &ITable::get_ObjectIdField); }
    STDMETHODIMP get_RowCount(long* count) noexcept override { return Ask(count, &ITable::get_RowCount); }
    STDMETHODIMP GetRow(long objectId, IRow** row) noexcept override { return Ask(row, &ITable::GetRow, objectId); }

    STDMETHODIMP Search(IQueryFilter* filter, IRowCursor** cursor) noexcept override
    {
        return Ask(cursor, &ITable::Search, filter);
    }

    STDMETHODIMP get_Name(BSTR* name) noexcept override
    {
        // The name belongs to the table's IDataset side, which takes a cast that Ask does not
        // make.
        return Answer(name, [&] { return Require(As<IDataset>(OwnTable()), &IDataset::get_Name); });
    }

private:
    ComPtr<IFeatureTable> OwnTable()
    {
        // The cast picks one of the two COM bases, since converting this straight to IUnknown
        // would be ambiguous.
        return Get(As<IFeatureLayerInfo>(static_cast<ITable*>(this)), &IFeatureLayerInfo::get_FeatureTable);
    }

    template <class Out, class Method, class... Arguments>
    HRESULT Ask(Out* out, Method method, Arguments... arguments) noexcept
    {
        return Answer(out, [&] { return Require(OwnTable(), method, arguments...); });
    }
};

} // namespace zuvo::platform
