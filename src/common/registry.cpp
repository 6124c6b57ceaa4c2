/*
 * Redirects registry paths under the maker's key to the current installation's subtree, and wraps
 * a key for reading and writing typed values. Open, create and delete go through one template that
 * maps the path and may try a second root. RegistryKey builds on the first two and drops their
 * status, so callers test the object instead.
 */
#include "common/registry.h"

#include "framework/text.h"
#include "platform/services.h"

namespace zuvo
{
namespace
{

constexpr std::size_t LongestMappedPath = 255;

template <class Call> LSTATUS OnMappedPath(HKEY parent, const wchar_t* path, Call call)
{
    const MappedKeyPath target = SxSRedirectKeyPath(path);
    const LSTATUS status = call(parent, target.path.c_str());
    // Any failure leads to the second try, for instance when a user without administrator rights
    // may not write to the machine's branch. The caller then gets only the second status.
    if (status != ERROR_SUCCESS && parent == HKEY_LOCAL_MACHINE && target.mapped)
        return call(HKEY_CURRENT_USER, target.path.c_str());
    return status;
}

} // namespace

MappedKeyPath SxSRedirectKeyPath(const wchar_t* source)
{
    ZUVOSxS::Installation installation{};
    ZUVOSxS::GetCurrentInstallation(installation);
    return SxSRedirectKeyPath(source, std::wstring(installation.product) + installation.version);
}

MappedKeyPath SxSRedirectKeyPath(const wchar_t* source, std::wstring_view installationName)
{
    std::wstring path(TextOf(source));
    const std::wstring_view root = path.starts_with(L'\\') ? L"\\SOFTWARE\\ZUVO" : L"SOFTWARE\\ZUVO";
    bool mapped = false;
    if (StartsWithNoCase(path, root))
    {
        const std::wstring_view rest = std::wstring_view(path).substr(root.size());
        const std::wstring subtree = installationName.empty() ? L"" : L'\\' + std::wstring(installationName);
        // With the name Pro1, SOFTWARE\ZUVO\Tools becomes SOFTWARE\ZUVO\Pro1\Tools. A path that
        // already has the subtree stays as it is and counts as unmapped, so it gets no second try.
        // With no name the text does not change, yet a path longer than the root still counts as
        // mapped.
        mapped = subtree.empty() ? !rest.empty() : !StartsWithNoCase(rest, subtree);
        // `rest` views the string that this changes, so it must not be used afterwards.
        if (mapped)
            path.insert(root.size(), subtree);
    }
    return {path.substr(0, LongestMappedPath), mapped};
}

LSTATUS SxSRegOpenKeyEx(HKEY parent, const wchar_t* path, DWORD options, REGSAM access, HKEY* key)
{
    return OnMappedPath(parent, path, [&](HKEY root, const wchar_t* mapped) {
        return RegOpenKeyExW(root, mapped, options, access, key);
    });
}

LSTATUS SxSRegCreateKeyEx(HKEY parent, const wchar_t* path, DWORD reserved, wchar_t* keyClass, DWORD options,
                          REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition)
{
    return OnMappedPath(parent, path, [&](HKEY root, const wchar_t* mapped) {
        return RegCreateKeyExW(root, mapped, reserved, keyClass, options, access, security, key, disposition);
    });
}

LSTATUS SxSRegDeleteKey(HKEY parent, const wchar_t* path)
{
    return OnMappedPath(parent, path, RegDeleteKeyW);
}

RegistryKey RegistryKey::Open(HKEY parent, const wchar_t* path, REGSAM access)
{
    RegistryKey key;
    SxSRegOpenKeyEx(parent, path, 0, access, key.m_key.Put());
    return key;
}

RegistryKey RegistryKey::Create(HKEY parent, const wchar_t* path, REGSAM access)
{
    RegistryKey key;
    // The API takes the class name as a writable pointer, which a literal cannot give.
    wchar_t noClass[] = L"";
    SxSRegCreateKeyEx(parent, path, 0, noClass, REG_OPTION_NON_VOLATILE, access, nullptr, key.m_key.Put(), nullptr);
    return key;
}

std::optional<DWORD> RegistryKey::ReadNumber(const wchar_t* name) const noexcept
{
    DWORD value = 0;
    DWORD size = sizeof value;
    const bool read =
        m_key && RegGetValueW(m_key, nullptr, name, RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS;
    return read && size == sizeof value ? std::optional(value) : std::nullopt;
}

std::optional<std::wstring> RegistryKey::ReadText(const wchar_t* name) const
{
    // A path outside the maker's key, such as the empty one, is read as it stands.
    Bstr text;
    return m_key && SUCCEEDED(GetRegString(L"", name, m_key, text.Put())) ? std::optional(text.Text()) : std::nullopt;
}

bool RegistryKey::WriteNumber(const wchar_t* name, DWORD value) const noexcept
{
    return m_key && RegSetKeyValueW(m_key, nullptr, name, REG_DWORD, &value, sizeof value) == ERROR_SUCCESS;
}

bool RegistryKey::WriteText(const wchar_t* name, const std::wstring& text) const noexcept
{
    // The size is in bytes and includes the final null: "ab" needs 6.
    const DWORD size = (text.size() + 1) * sizeof(wchar_t);
    return m_key && RegSetKeyValueW(m_key, nullptr, name, REG_SZ, text.c_str(), size) == ERROR_SUCCESS;
}

} // namespace zuvo
