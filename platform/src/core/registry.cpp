/*
 * Reads and writes registry settings and reports where the platform is installed. Readers and
 * writers both pass their key through InstallationKey, so a value is found again under the key it
 * was written with.
 */
#include "framework/module.h"
#include "framework/text.h"
#include "platform/services.h"

#include <cwchar>

using namespace zuvo;

namespace
{

constexpr wchar_t Product[] = L"Platform";
constexpr wchar_t Version[] = L"1.0";
constexpr std::wstring_view MakerKey = L"SOFTWARE\\ZUVO\\";

// Puts product and version behind the maker's key: SOFTWARE\ZUVO\Selection becomes
// SOFTWARE\ZUVO\Platform1.0\Selection. Other keys stay as they are. Map a key just once, because a
// mapped key still matches and would get the part again.
std::wstring InstallationKey(const wchar_t* key)
{
    std::wstring path(TextOf(key));
    if (StartsWithNoCase(path, MakerKey))
        path.insert(MakerKey.size(), std::wstring(Product) + Version + L'\\');
    return path;
}

bool WriteValue(const wchar_t* key, const wchar_t* name, HKEY hive, DWORD type, const void* data, DWORD size) noexcept
{
    return GuardOr(false, [&] {
        return RegSetKeyValueW(hive, InstallationKey(key).c_str(), name, type, data, size) == ERROR_SUCCESS;
    });
}

} // namespace

bool ZUVOSxS::GetCurrentInstallation(Installation& installation) noexcept
{
    // The zeros also supply the terminator for the folder, which is copied without one and cut to
    // leave room for it.
    installation = {};
    return SUCCEEDED(Guard([&] {
        const std::wstring path = ModulePath(ModuleInstance());
        path.substr(0, path.rfind(L'\\')).copy(installation.folder, std::size(installation.folder) - 1);
        std::wmemcpy(installation.product, Product, std::size(Product));
        std::wmemcpy(installation.version, Version, std::size(Version));
    }));
}

long GetRegInt(const wchar_t* key, const wchar_t* name, long fallback, HKEY hive) noexcept
{
    return GuardOr(fallback, [&] {
        long value = 0;
        DWORD size = sizeof value;
        const LSTATUS status =
            RegGetValueW(hive, InstallationKey(key).c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size);
        // A missing value, another registry type or a stored size other than four bytes gives the
        // fallback.
        return status == ERROR_SUCCESS && size == sizeof value ? value : fallback;
    });
}

HRESULT GetRegString(const wchar_t* key, const wchar_t* name, HKEY hive, BSTR* text) noexcept
{
    return Answer(text, [&] {
        const std::wstring path = InstallationKey(key);
        // Called twice: with no buffer to learn the size in bytes, then to fetch the text. If the
        // value outgrows the buffer in between, the second call fails and throws.
        const auto read = [&](wchar_t* buffer, DWORD size) {
            Check(HRESULT_FROM_WIN32(RegGetValueW(hive, path.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size)));
            return size;
        };
        // Room for a terminator that the stored value may lack.
        std::wstring value(read(nullptr, 0) / sizeof(wchar_t) + 2, L'\0');
        read(value.data(), value.size() * sizeof(wchar_t));
        // Cuts the spare characters off at the first terminator.
        value.resize(std::wcslen(value.c_str()));
        return value;
    });
}

bool WriteRegInt(const wchar_t* key, const wchar_t* name, long value, HKEY hive) noexcept
{
    return WriteValue(key, name, hive, REG_DWORD, &value, sizeof value);
}

bool WriteRegString(const wchar_t* key, const wchar_t* name, const wchar_t* text, HKEY hive) noexcept
{
    const std::wstring_view value = TextOf(text);
    // The size is in bytes and includes the terminator: three characters make 8.
    return WriteValue(key, name, hive, REG_SZ, value.data(), (value.size() + 1) * sizeof(wchar_t));
}
