#pragma once

#include "framework/compiler.h"

#include <string>

namespace zuvo
{

// Stops at the first failure; what was written stays.
HRESULT RegisterServer() noexcept;
HRESULT UnregisterServer() noexcept;

// False, with its parents left in place, when a key of the tree cannot be deleted.
bool RecursiveDeleteKey(HKEY parent, const wchar_t* name);

// Empty for a class that is not registered.
std::wstring RegisteredProgId(REFCLSID clsid);

} // namespace zuvo
