// Containers of objects, texts and values. An index outside a container gives E_INVALIDARG.
#pragma once

#include "platform/services.h"

inline constexpr CLSID CLSID_ObjectArray = zuvo::ParseGuid("C836C92C-608E-410D-8C2B-3619878E2360");
inline constexpr CLSID CLSID_StringArray = zuvo::ParseGuid("A0999782-5499-406E-98EB-DC8975DEB194");
inline constexpr CLSID CLSID_ObjectSet = zuvo::ParseGuid("EC927D18-D94C-4F17-8B4A-EA954380D65C");
inline constexpr CLSID CLSID_PropertySet = zuvo::ParseGuid("FF18E0FB-DD4C-4D9F-BD4B-3ECA08D4E223");
inline constexpr CLSID CLSID_Uid = zuvo::ParseGuid("FBCD20FE-0A97-4391-BED3-F06E5E44F25C");

// Elements may be null.
ZUVO_INTERFACE(IArray, "E3DA5836-28FC-4864-BD39-4AF91E3DECAD");
struct IArray : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_Element(long index, IUnknown** element) noexcept = 0;
    ZUVO_METHOD Add(IUnknown* element) noexcept = 0;
    ZUVO_METHOD RemoveAll() noexcept = 0;
};

ZUVO_INTERFACE(IStringArray, "C6B37E27-B516-4712-86B5-A1F7D1E72188");
struct IStringArray : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_Element(long index, BSTR* text) noexcept = 0;
    ZUVO_METHOD Add(const wchar_t* text) noexcept = 0;
};

// Holds each object once, by COM identity, in the order of adding.
ZUVO_INTERFACE(IObjectSet, "E96FB867-56D3-409E-BCD3-74D69891A152");
struct IObjectSet : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD Add(IUnknown* element) noexcept = 0;
    ZUVO_METHOD Remove(IUnknown* element) noexcept = 0;
    ZUVO_METHOD Reset() noexcept = 0;

    // S_FALSE and null at the end.
    ZUVO_METHOD Next(IUnknown** element) noexcept = 0;
};

// Values by name, without regard to case, in the order of adding. An unknown name gives E_INVALIDARG.
ZUVO_INTERFACE(IPropertySet, "100D8755-AE0E-4188-AE4B-B91D6044E03D");
struct IPropertySet : IUnknown
{
    ZUVO_METHOD get_Count(long* count) noexcept = 0;
    ZUVO_METHOD get_Value(const wchar_t* name, VARIANT* value) noexcept = 0;
    ZUVO_METHOD put_Value(const wchar_t* name, VARIANT value) noexcept = 0;

    // An array of BSTR and an array of VARIANT, in step.
    ZUVO_METHOD GetNamesAndValues(VARIANT* names, VARIANT* values) noexcept = 0;
};

// A class, interface or category identifier as an object.
ZUVO_INTERFACE(IUidValue, "843A8CB3-396A-4EF9-BC45-5CB53BE87F52");
struct IUidValue : IUnknown
{
    // A BSTR with the identifier in braces.
    ZUVO_METHOD put_Value(VARIANT text) noexcept = 0;
};

ZUVO_INTERFACE(IUidGuid, "A97FF9FB-543B-4BEE-A8AD-194F566DCD5A");
struct IUidGuid : IUnknown
{
    ZUVO_METHOD GetGuid(GUID* guid) noexcept = 0;
    ZUVO_METHOD SetGuid(REFGUID guid) noexcept = 0;
};

// Counted references, such as BaseArray<IMap*>.
template <class Pointer> using BaseArray = std::vector<zuvo::ComPtr<std::remove_pointer_t<Pointer>>>;

namespace zuvo
{

// The elements that answer `Interface`; none for a null array.
template <class Interface = IUnknown> std::vector<ComPtr<Interface>> ElementsOf(IArray* array)
{
    std::vector<ComPtr<Interface>> elements;
    const long count = Get(array, &IArray::get_Count);
    for (long i = 0; i < count; ++i)
    {
        if (auto element = As<Interface>(Get(array, &IArray::get_Element, i)))
            elements.push_back(std::move(element));
    }
    return elements;
}

inline ComPtr<IUidValue> MakeUid(REFGUID guid)
{
    const auto uid = Create<IUidGuid>(CLSID_Uid);
    Check(uid->SetGuid(guid));
    return As<IUidValue>(uid);
}

} // namespace zuvo
