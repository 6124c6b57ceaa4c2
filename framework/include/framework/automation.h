// Owners for the automation types: BSTR, VARIANT and the safe arrays inside a VARIANT.
#pragma once

#include "framework/com_ptr.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo
{

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// COM lets null stand for the empty text.
constexpr std::wstring_view TextOf(const wchar_t* text) noexcept
{
    return text ? text : L"";
}

class Bstr
{
public:
    Bstr() noexcept = default;
    explicit Bstr(std::wstring_view text);
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Bstr() { SysFreeString(m_text); }

    BSTR Get() const noexcept { return m_text; }
    std::wstring Text() const { return m_text ? std::wstring(m_text, SysStringLen(m_text)) : std::wstring(); }

    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }
    BSTR* Put() noexcept
    {
        SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

class Variant : public VARIANT
{
public:
    Variant() noexcept : VARIANT{} {}
    Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    explicit Variant(bool value) noexcept;
    explicit Variant(int value) noexcept : Variant(static_cast<long>(value)) {}
    explicit Variant(long value) noexcept;
    explicit Variant(double value) noexcept;
    explicit Variant(std::wstring_view text);
    explicit Variant(const wchar_t* text) : Variant(TextOf(text)) {}
    explicit Variant(IUnknown* object) noexcept;
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    static Variant Null() noexcept;

    // One-dimensional arrays with lower bound 0.
    static Variant ArrayOf(std::span<const long> values);
    static Variant ArrayOf(std::span<const std::wstring> texts);
    static Variant ArrayOf(std::span<const Variant> values);

    [[nodiscard]] VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }
    VARIANT* Put() noexcept
    {
        VariantClear(this);
        return this;
    }
};

// The system's own conversions; nothing when the value does not convert.
std::optional<Variant> Converted(const VARIANT& value, VARTYPE type);
std::optional<long> ToLong(const VARIANT& value);
std::optional<double> ToDouble(const VARIANT& value);
std::optional<std::wstring> ToText(const VARIANT& value);

// The object that a value holds, or null.
ComPtr<IUnknown> ObjectIn(const VARIANT& value) noexcept;

// The elements of a one-dimensional array of numbers, texts, objects or variants; none for any other value.
std::vector<Variant> ElementsOf(const VARIANT& array);

} // namespace zuvo
