// Making things fail on purpose.
#pragma once

#include "framework/scope.h"

namespace zuvo::test
{

// While it lives, one `new` of this program throws: the first for 0, the second for 1, and so on. The platform has
// its own allocator and is not affected.
class FailingAllocation : NonCopyable
{
public:
    explicit FailingAllocation(long skipped = 0) noexcept;
    ~FailingAllocation();

    bool Happened() const noexcept;
};

// While it lives, this program's calls of `NqCreateInstance` answer E_OUTOFMEMORY: the one after `skipped` others, or
// every one for a class.
class FailingCreation : NonCopyable
{
public:
    explicit FailingCreation(long skipped);
    explicit FailingCreation(REFCLSID clsid);
    ~FailingCreation();

    bool Happened() const noexcept;
};

} // namespace zuvo::test
