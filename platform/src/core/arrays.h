/*
 * Copies a vector of interface pointers into a new `IArray`, keeping their order; one failed add
 * fails the whole call.
 */
#pragma once

#include "platform/collections.h"

namespace zuvo::platform
{

template <class Interface> ComPtr<IArray> MakeArray(const std::vector<ComPtr<Interface>>& elements)
{
    auto array = Create<IArray>(CLSID_ObjectArray);
    for (const auto& element : elements)
        Check(array->Add(element));
    return array;
}

} // namespace zuvo::platform
