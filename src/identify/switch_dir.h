#pragma once

#include "framework/scope.h"

#include <string>

namespace zuvo
{

// Makes a file's folder the current one of the whole process, at most for as long as this lives.
class CSwitchDir : NonCopyable
{
public:
    CSwitchDir() noexcept = default;
    virtual ~CSwitchDir() { Restore(); }

    // Both answer whether the current folder was set.
    bool Switch(const wchar_t* path);
    bool Restore() noexcept;

private:
    std::wstring m_saved;
};

} // namespace zuvo
