#pragma once

#include "framework/scope.h"

namespace zuvo::test
{

// While it lives, a module's calls of a function that it imports go to another function.
class ReplacedImport : NonCopyable
{
public:
    ReplacedImport(HMODULE module, const char* name, void* replacement);
    ~ReplacedImport() { Exchange(m_original); }

    template <class Function> Function* Original() const noexcept { return reinterpret_cast<Function*>(m_original); }

private:
    void* Exchange(void* function) noexcept;

    void** m_slot;
    void* m_original;
};

} // namespace zuvo::test
