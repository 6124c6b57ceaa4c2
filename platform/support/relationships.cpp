#include "platform/relationships.h"

#include "platform/field_settings.h"

using namespace zuvo;

namespace
{

bool Shows(ComPtr<ITable> shown, ITable* table)
{
    while (shown && !SameObject(shown, table))
        shown = Get(As<IJoinedTable>(shown), &IJoinedTable::get_SourceTable);
    return shown != nullptr;
}

} // namespace

bool FindTableInMap(IBasicMap* map, ITable* table, IArray** presenters)
{
    *presenters = nullptr;
    auto found = Create<IArray>(CLSID_ObjectArray);
    for (const auto& layer : LayersIn(Get(map, &IBasicMap::get_Layers, nullptr, VARIANT_TRUE)))
    {
        if (Shows(Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_FeatureTable), table))
            Check(found->Add(layer));
    }
    for (long i = 0, count = Get(map, &IBasicMap::get_TableCount); i < count; ++i)
    {
        if (const auto standalone = Get(map, &IBasicMap::get_Table, i); Shows(standalone, table))
            Check(found->Add(standalone));
    }
    if (Get(found, &IArray::get_Count) > 0)
        *presenters = found.Detach();
    return *presenters != nullptr;
}

long FindRowName(IBasicMap*, IRow* row, IUnknown* presenter)
{
    const auto table = Get(row, &IRow::get_Table);
    const auto fields = Get(row, &IRow::get_Fields);
    Bstr name;
    long index = NoField;
    const bool found = fields &&
                       SUCCEEDED(ExpressionHelper::GetDisplayField(presenter ? presenter : table.Get(), name.Put())) &&
                       SUCCEEDED(fields->IndexOf(name.Get(), &index));
    return found ? index : NoField;
}
