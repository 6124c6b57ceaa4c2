// The rows chosen in the Find window, and the ways in which commands turn them into the arguments of a stock action.
// A row that lacks what a gathering needs is passed over.
#pragma once

#include "platform/hook_helper.h"

namespace zuvo
{

struct ChosenRows
{
    bool wasRead = false;    // the shared state answered, whatever it holds
    ComPtr<IObjectSet> rows; // null unless it holds a set
};

ChosenRows ReadChosenRows() noexcept;

// From the start.
std::vector<ComPtr<IUnknown>> RowsIn(IObjectSet* rows);

// The layers or the labels, when a gathering gives them, are in step with the objects.
struct Gathered
{
    ComPtr<IArray> objects = Create<IArray>(CLSID_ObjectArray);
    ComPtr<IArray> layers;
    ComPtr<IStringArray> labels;

    bool IsEmpty() const { return Get(objects, &IArray::get_Count) == 0; }
};

Gathered CollectAddressShapes(IObjectSet* rows, bool withTexts);

// The shapes of feature and shape results. A globe wants the rows themselves.
Gathered CollectResultFeatures(IObjectSet* rows, bool takeRows);

// Features with their layers.
Gathered CollectResultItems(IObjectSet* rows);
Gathered CollectIdentifyObjects(IObjectSet* rows);
Gathered CollectLabeledShapes(IObjectSet* rows);

} // namespace zuvo
