// Several versions of the platform can be installed side by side, each with its own subtree under the maker's key.
// The library names its keys by their plain path, and every open, create and delete maps that path first.
#pragma once

#include "framework/handles.h"

#include <optional>
#include <string>

namespace zuvo
{

struct MappedKeyPath
{
    std::wstring path;
    bool mapped;
};

MappedKeyPath SxSRedirectKeyPath(const wchar_t* source);
MappedKeyPath SxSRedirectKeyPath(const wchar_t* source, std::wstring_view installationName);

// A call on a mapped path that fails under HKEY_LOCAL_MACHINE is repeated under HKEY_CURRENT_USER.
LSTATUS SxSRegOpenKeyEx(HKEY parent, const wchar_t* path, DWORD options, REGSAM access, HKEY* key);
LSTATUS SxSRegCreateKeyEx(HKEY parent, const wchar_t* path, DWORD reserved, wchar_t* keyClass, DWORD options,
                          REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition);
LSTATUS SxSRegDeleteKey(HKEY parent, const wchar_t* path);

// A key that could not be opened is false, reads nothing and writes nothing.
class RegistryKey
{
public:
    static RegistryKey Open(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ);
    static RegistryKey Create(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ | KEY_WRITE);

    explicit operator bool() const noexcept { return m_key != nullptr; }
    HKEY Handle() const noexcept { return m_key; }

    // Nothing for a value that is missing or of another type.
    std::optional<DWORD> ReadNumber(const wchar_t* name) const noexcept;
    std::optional<std::wstring> ReadText(const wchar_t* name) const;

    bool WriteNumber(const wchar_t* name, DWORD value) const noexcept;
    bool WriteText(const wchar_t* name, const std::wstring& text) const noexcept;

private:
    UniqueKey m_key;
};

} // namespace zuvo
