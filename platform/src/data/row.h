#pragma once

#include "data/table.h"

namespace zuvo::platform
{

// With an output system, the row hands out copies of its shape in that system.
ComPtr<IRow> MakeRow(Table& table, long position, ISpatialReference* outputSystem = nullptr);

} // namespace zuvo::platform
