// State of the binary into which the framework is linked; each DLL and program has its own.
#pragma once

#include "framework/compiler.h"

namespace zuvo
{

HINSTANCE ModuleInstance() noexcept;

// Live COM objects plus outstanding locks: the binary must stay loaded while there are any.
void LockModule() noexcept;
void UnlockModule() noexcept;
long ModuleLockCount() noexcept;

} // namespace zuvo
