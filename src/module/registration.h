#pragma once

#include "framework/compiler.h"

namespace zuvo
{

// Stops at the first failure; what was written stays.
HRESULT RegisterServer() noexcept;
HRESULT UnregisterServer() noexcept;

// False, with its parents left in place, when a key of the tree cannot be deleted.
bool RecursiveDeleteKey(HKEY parent, const wchar_t* name);

} // namespace zuvo
