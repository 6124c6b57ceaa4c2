#include "support/failures.h"

#include "platform/services.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

// The import table's slot, through which all of this program reaches the function.
#ifdef _WIN64
#define _imp__NqCreateInstance __imp_NqCreateInstance
#endif
extern "C" decltype(&NqCreateInstance) _imp__NqCreateInstance;

namespace
{

struct Countdown
{
    long left = -1;
    bool happened = false;

    bool Due() noexcept
    {
        const bool due = left >= 0 && left-- == 0;
        happened |= due;
        return due;
    }
};

Countdown g_allocation;
Countdown g_creation;
CLSID g_failingClass;
decltype(&NqCreateInstance) g_realCreate;

HRESULT CreateOrFail(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** result) noexcept
{
    if (clsid != g_failingClass && !g_creation.Due())
        return g_realCreate(clsid, outer, context, iid, result);
    g_creation.happened = true;
    *result = nullptr;
    return E_OUTOFMEMORY;
}

decltype(&NqCreateInstance) ReplaceCreate(decltype(&NqCreateInstance) replacement) noexcept
{
    DWORD protection = 0;
    VirtualProtect(&_imp__NqCreateInstance, sizeof replacement, PAGE_READWRITE, &protection);
    return std::exchange(_imp__NqCreateInstance, replacement);
}

} // namespace

void* operator new(std::size_t size)
{
    void* memory = g_allocation.Due() ? nullptr : std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// Wine leaves freed memory as it was, which would hide a use after free.
void operator delete(void* memory) noexcept
{
    if (memory)
        std::memset(memory, 0xDD, _msize(memory));
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace zuvo::test
{

FailingAllocation::FailingAllocation(long skipped) noexcept
{
    g_allocation = {skipped};
}

FailingAllocation::~FailingAllocation()
{
    g_allocation = {};
}

bool FailingAllocation::Happened() const noexcept
{
    return g_allocation.happened;
}

FailingCreation::FailingCreation(long skipped) noexcept
{
    g_creation = {skipped};
    g_realCreate = ReplaceCreate(CreateOrFail);
}

FailingCreation::FailingCreation(REFCLSID clsid) noexcept : FailingCreation(-1)
{
    g_failingClass = clsid;
}

FailingCreation::~FailingCreation()
{
    ReplaceCreate(g_realCreate);
    g_failingClass = {};
}

bool FailingCreation::Happened() const noexcept
{
    return g_creation.happened;
}

} // namespace zuvo::test
