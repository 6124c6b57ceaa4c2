#pragma once

#include "platform/data.h"

namespace zuvo::platform
{

class Table;

// The filter is null or of `CLSID_RowFilter`.
ComPtr<IRowCursor> SearchTable(Table& table, IQueryFilter* filter);

// The features of any table that touch an area; all of them for a null area.
ComPtr<IRowCursor> FeaturesTouching(IFeatureTable* table, IGeometry* area);

} // namespace zuvo::platform
