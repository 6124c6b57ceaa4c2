#include "framework/text.h"

#include "framework/scope.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>

namespace zuvo
{

std::wstring LoadText(HINSTANCE resources, UINT id)
{
    // Without a buffer size, Windows hands out the address of the resource itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(resources, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

std::wstring detail::FormatArguments(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = _vscwprintf(format, arguments);
    va_end(arguments);
    ThrowUnless(length >= 0, E_INVALIDARG);

    std::wstring text(length, L'\0');
    va_start(arguments, format);
    _vsnwprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) noexcept
{
    return a.size() == b.size() && (a.empty() || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                                                      static_cast<int>(b.size()), TRUE) == CSTR_EQUAL);
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept
{
    return text.size() >= prefix.size() && EqualsNoCase({text.data(), prefix.size()}, prefix);
}

std::wstring_view TrimEnd(std::wstring_view text) noexcept
{
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::wstring_view Trim(std::wstring_view text) noexcept
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    return TrimEnd(text);
}

std::wstring FromUtf8(std::string_view text)
{
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string ToUtf8(std::wstring_view text)
{
    constexpr int MostBytesPerUnit = 3;
    const int size = static_cast<int>(text.size());
    std::string narrow(text.size() * MostBytesPerUnit, '\0');
    narrow.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), size * MostBytesPerUnit, nullptr, nullptr));
    return narrow;
}

std::wstring GuidText(const GUID& guid)
{
    const BYTE* bytes = guid.Data4;
    return Format(L"{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2, guid.Data3, bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
}

std::wstring TipText(std::wstring text)
{
    constexpr std::size_t LettersPerSpace = 16;
    if (!text.empty())
        text.append(1 + text.size() / LettersPerSpace, L'\u00A0');
    return text;
}

std::wstring SystemErrorText(HRESULT code)
{
    const DWORD id = HRESULT_FACILITY(code) == FACILITY_WIN32 ? HRESULT_CODE(code) : code;
    wchar_t* text = nullptr;
    const ScopeExit free([&] { LocalFree(text); });
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, id, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    return length > 0 ? std::wstring(TrimEnd({text, length})) : Format(L"0x%08lX", code);
}

std::wstring ModulePath(HINSTANCE module)
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2))
    {
        const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
        if (length < path.size())
            return path.substr(0, length);
    }
}

} // namespace zuvo
