// The Windows headers that everything needs, and all compiler-specific syntax of the project.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include <cstddef>
#include <stdexcept>

#define ZUVO_EXPORT __declspec(dllexport)
#define ZUVO_IMPORT __declspec(dllimport)

// Opens the declaration of an interface operation. Implementations use STDMETHODIMP.
#define ZUVO_METHOD virtual HRESULT STDMETHODCALLTYPE

namespace zuvo
{

// Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; a malformed text does not compile.
consteval GUID ParseGuid(const char (&text)[37])
{
    const auto hex = [&](std::size_t first, std::size_t digits) {
        unsigned long value = 0;
        for (std::size_t i = first; i < first + digits; ++i)
        {
            const char c = text[i];
            if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'F'))
                throw std::invalid_argument("not an upper-case hexadecimal digit");
            value = value * 16 + static_cast<unsigned long>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
        return value;
    };
    GUID guid{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
    for (std::size_t i = 0; i < 8; ++i)
        guid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

template <class Interface> const IID& IidOf() noexcept
{
    return __uuidof(Interface);
}

// The interface that `Interface` extends, so that an object answers the whole chain.
template <class Interface> struct BaseInterface
{
    using Type = IUnknown;
};

} // namespace zuvo

// Declares an interface and gives it its identifier. Use at global scope, before the definition.
#ifdef _MSC_VER
#define ZUVO_INTERFACE(name, text) struct __declspec(uuid(text)) name
#else
#define ZUVO_INTERFACE(name, text)                                                                                     \
    struct name;                                                                                                       \
    inline constexpr GUID IID_##name = zuvo::ParseGuid(text);                                                          \
    __CRT_UUID_DECL(name, IID_##name.Data1, IID_##name.Data2, IID_##name.Data3, IID_##name.Data4[0],                   \
                    IID_##name.Data4[1], IID_##name.Data4[2], IID_##name.Data4[3], IID_##name.Data4[4],                \
                    IID_##name.Data4[5], IID_##name.Data4[6], IID_##name.Data4[7])                                     \
    struct name
#endif

// The same for an interface that extends another than IUnknown.
#define ZUVO_DERIVED_INTERFACE(name, base, text)                                                                       \
    ZUVO_INTERFACE(name, text);                                                                                        \
    template <> struct zuvo::BaseInterface<name>                                                                       \
    {                                                                                                                  \
        using Type = base;                                                                                             \
    }
