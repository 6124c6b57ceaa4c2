#pragma once

#include "framework/compiler.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zuvo
{

// The string-table text, or an empty one.
std::wstring LoadText(HINSTANCE resources, UINT id);

namespace detail
{

std::wstring FormatArguments(const wchar_t* format, ...);

template <class T> auto Printable(const T& value) noexcept
{
    if constexpr (std::is_same_v<T, std::wstring>)
        return value.c_str();
    else
    {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "pass numbers, wide C strings and std::wstring");
        return value;
    }
}

} // namespace detail

// printf formatting as Windows has it (%s is a wide string), to any length.
template <class... Arguments> std::wstring Format(const std::wstring& format, const Arguments&... arguments)
{
    return detail::FormatArguments(format.c_str(), detail::Printable(arguments)...);
}

// Wine measures a tooltip's text narrower than it draws it, by a pixel for a few pairs of letters that its fonts kern,
// and clips what is drawn to what is measured. No-break spaces at the end, which are measured, make room.
std::wstring TipText(std::wstring text);

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) noexcept;
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept;

std::wstring_view TrimEnd(std::wstring_view text) noexcept;
std::wstring_view Trim(std::wstring_view text) noexcept;

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// In braces, upper case.
std::wstring GuidText(const GUID& guid);

// The system's sentence for a failure, without its line break.
std::wstring SystemErrorText(HRESULT code);

// The full path of a loaded module, of any length; empty on failure.
std::wstring ModulePath(HINSTANCE module);

} // namespace zuvo
