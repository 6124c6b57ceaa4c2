#include "support/failures.h"

#include "platform/services.h"
#include "support/imports.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace
{

// Comes due once, after the given number of calls: with left at 2, two calls pass, the third is
// due, and left ends at -1, which means idle.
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

// Initialised at compile time, so operator new can use it while other globals are still being
// constructed.
Countdown g_allocation;
Countdown g_creation;
CLSID g_failingClass;
std::optional<zuvo::test::ReplacedImport> g_create;

HRESULT CreateOrFail(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** result) noexcept
{
    if (clsid != g_failingClass && !g_creation.Due())
        return g_create->Original<decltype(NqCreateInstance)>()(clsid, outer, context, iid, result);
    // Set by hand, because a match on the class skips the call to Due.
    g_creation.happened = true;
    *result = nullptr;
    return E_OUTOFMEMORY;
}

} // namespace

void* operator new(std::size_t size)
{
    // A request for 0 bytes becomes 1, since malloc(0) may return null, which would look like a
    // failure here.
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

FailingCreation::FailingCreation(long skipped)
{
    g_creation = {skipped};
    g_create.emplace(GetModuleHandleW(nullptr), "NqCreateInstance", reinterpret_cast<void*>(CreateOrFail));
}

// The -1 keeps the countdown idle, so creations of this class fail for as long as the guard lives,
// and others go through.
FailingCreation::FailingCreation(REFCLSID clsid) : FailingCreation(-1)
{
    g_failingClass = clsid;
}

FailingCreation::~FailingCreation()
{
    g_create.reset();
    g_failingClass = {};
}

bool FailingCreation::Happened() const noexcept
{
    return g_creation.happened;
}

} // namespace zuvo::test
