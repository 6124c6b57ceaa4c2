#include "framework/automation.h"

#include "framework/error.h"

namespace zuvo
{
namespace
{

// `put` stores one element; the array is freed with the variant when it throws.
template <class T, class Put> Variant MakeArray(VARTYPE type, std::span<const T> values, Put put)
{
    Variant array;
    array.parray = SafeArrayCreateVector(type, 0, values.size());
    ThrowUnless(array.parray, E_OUTOFMEMORY);
    array.vt = VT_ARRAY | type;
    for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i)
        Check(put(array.parray, &i, values[i]));
    return array;
}

} // namespace

Bstr::Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), text.size()))
{
    ThrowUnless(m_text, E_OUTOFMEMORY);
}

Variant::Variant(const VARIANT& other) : VARIANT{}
{
    Check(VariantCopy(this, const_cast<VARIANT*>(&other)));
}

Variant::Variant(bool value) noexcept : VARIANT{}
{
    vt = VT_BOOL;
    boolVal = ToVariantBool(value);
}

Variant::Variant(long value) noexcept : VARIANT{}
{
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(double value) noexcept : VARIANT{}
{
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::wstring_view text) : VARIANT{}
{
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(IUnknown* object) noexcept : VARIANT{}
{
    vt = VT_UNKNOWN;
    punkVal = ComPtr<IUnknown>(object).Detach();
}

Variant Variant::Null() noexcept
{
    Variant value;
    value.vt = VT_NULL;
    return value;
}

Variant Variant::ArrayOf(std::span<const long> values)
{
    return MakeArray(VT_I4, values,
                     [](SAFEARRAY* array, LONG* at, long value) { return SafeArrayPutElement(array, at, &value); });
}

Variant Variant::ArrayOf(std::span<const std::wstring> texts)
{
    return MakeArray(VT_BSTR, texts, [](SAFEARRAY* array, LONG* at, const std::wstring& text) {
        return SafeArrayPutElement(array, at, Bstr(text).Get());
    });
}

Variant Variant::ArrayOf(std::span<const Variant> values)
{
    return MakeArray(VT_VARIANT, values, [](SAFEARRAY* array, LONG* at, const VARIANT& value) {
        return SafeArrayPutElement(array, at, const_cast<VARIANT*>(&value));
    });
}

std::optional<Variant> Converted(const VARIANT& value, VARTYPE type)
{
    Variant converted;
    if (FAILED(VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value), 0, type)))
        return std::nullopt;
    return converted;
}

std::optional<long> ToLong(const VARIANT& value)
{
    const auto converted = Converted(value, VT_I4);
    return converted ? std::optional(converted->lVal) : std::nullopt;
}

std::optional<double> ToDouble(const VARIANT& value)
{
    const auto converted = Converted(value, VT_R8);
    return converted ? std::optional(converted->dblVal) : std::nullopt;
}

std::optional<std::wstring> ToText(const VARIANT& value)
{
    if (value.vt == VT_BSTR)
        return std::wstring(TextOf(value.bstrVal));
    const auto converted = Converted(value, VT_BSTR);
    return converted ? std::optional(std::wstring(TextOf(converted->bstrVal))) : std::nullopt;
}

ComPtr<IUnknown> ObjectIn(const VARIANT& value) noexcept
{
    return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH ? value.punkVal : nullptr;
}

std::vector<Variant> ElementsOf(const VARIANT& array)
{
    const VARTYPE type = array.vt & VT_TYPEMASK;
    if (array.vt != (VT_ARRAY | type) || type == VT_RECORD || type == VT_DECIMAL || SafeArrayGetDim(array.parray) != 1)
        return {};

    const SAFEARRAYBOUND& bound = array.parray->rgsabound[0];
    std::vector<Variant> elements(bound.cElements);
    LONG at = bound.lLbound;
    for (Variant& element : elements)
    {
        Check(SafeArrayGetElement(array.parray, &at, type == VT_VARIANT ? element.Put() : (void*)&element.llVal));
        if (type != VT_VARIANT)
            element.vt = type;
        ++at;
    }
    return elements;
}

} // namespace zuvo
