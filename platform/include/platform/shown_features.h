#pragma once

#include "platform/data.h"

// Answered by a feature layer that shows other rows or fields than its own table has, as with a join.
ZUVO_INTERFACE(IShownFeatures, "67E776AA-66F8-471E-816F-A17FEB2A82EC");
struct IShownFeatures : IUnknown
{
    ZUVO_METHOD get_ShownTable(IFeatureTable** table) noexcept = 0;
    ZUVO_METHOD SearchShown(IQueryFilter* filter, IRowCursor** cursor) noexcept = 0;
};
