#pragma once

#include "platform/layers.h"
#include "zuvoControls/classes.h"

// Identify results, each with the layer in which it was found. An index outside the array gives E_INVALIDARG.
ZUVO_INTERFACE(IIdentifyArray, "676C29D6-BFF9-4749-B44D-D446E5CFB829");
struct IIdentifyArray : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;

    // Either out-argument may be null.
    ZUVO_METHOD get_Element(long index, IUnknown** object, ILayer** layer) noexcept = 0;
    ZUVO_METHOD Add(IUnknown* object, ILayer* layer) noexcept = 0;
    ZUVO_METHOD Remove(long index) noexcept = 0;
    ZUVO_METHOD RemoveAll() noexcept = 0;
};
