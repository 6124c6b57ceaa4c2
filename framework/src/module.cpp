#include "framework/module.h"

#include <atomic>

namespace zuvo
{
namespace
{

std::atomic<long> g_lockCount = 0;

} // namespace

HINSTANCE ModuleInstance() noexcept
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&g_lockCount), &module);
    return module;
}

void LockModule() noexcept
{
    ++g_lockCount;
}

void UnlockModule() noexcept
{
    --g_lockCount;
}

long ModuleLockCount() noexcept
{
    return g_lockCount;
}

} // namespace zuvo
