// What tests and benchmarks run in.
#pragma once

#include "framework/handles.h"
#include "framework/scope.h"

#include <filesystem>

namespace zuvo::test
{

// Files beside the running program, and files of the repository.
std::filesystem::path BuiltFile(const std::filesystem::path& name);
std::filesystem::path SourceFile(const std::filesystem::path& name);

// Calls "zuvoDllRegisterServer" or "zuvoDllUnregisterServer" of the built library.
HRESULT CallBuiltLibrary(const char* entry);

// Starts COM and registers the built library, for its names and categories. The library's classes are then made from
// the code in this program instead, so that a test sees their objects, allocations and types.
class ComEnvironment : NonCopyable
{
public:
    ComEnvironment();
    ~ComEnvironment();
};

// While it lives, COM makes the library's classes from the built library after all, and holds no factory of this
// program.
class BuiltClasses : NonCopyable
{
public:
    BuiltClasses();
    ~BuiltClasses();
};

// An empty HKEY_CURRENT_USER for the whole process. The runner gives every test one.
class PrivateUserHive : NonCopyable
{
public:
    PrivateUserHive();
    ~PrivateUserHive();

private:
    UniqueKey m_key;
};

class TemporaryFolder : NonCopyable
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& Path() const noexcept { return m_path; }
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

class UserInterfaceLanguage : NonCopyable
{
public:
    explicit UserInterfaceLanguage(WORD language) { SetThreadLocale(MAKELANGID(language, SUBLANG_DEFAULT)); }
    ~UserInterfaceLanguage() { SetThreadLocale(m_before); }

private:
    LCID m_before = GetThreadLocale();
};

template <class Function> Function* ExportOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace zuvo::test
