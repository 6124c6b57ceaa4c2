#pragma once

#include "framework/com_object.h"

#include <span>

namespace zuvo
{

struct ClassEntry
{
    CLSID clsid;
    const wchar_t* name;
    InstanceCreator create;
    std::span<const GUID> categories = {};
};

// The creatable classes, in the order in which they are registered.
std::span<const ClassEntry> ObjectMap() noexcept;

} // namespace zuvo
