#pragma once

#include "framework/com_object.h"
#include "platform/services.h"

namespace zuvo::platform
{

// One row of the table from which `NqCreateInstance` makes the platform's classes. Each stands beside its class:
//     const PlatformClass pointClass(CLSID_Point, CreateInstanceOf<Point>);
class PlatformClass
{
public:
    PlatformClass(REFCLSID clsid, InstanceCreator creator, const GUID* category = nullptr) noexcept;

    static InstanceCreator CreatorOf(REFCLSID clsid) noexcept;
    static std::vector<CLSID> ClassesOf(REFGUID category);

private:
    const CLSID m_clsid;
    const InstanceCreator m_creator;
    const GUID* m_category;
    const PlatformClass* m_next;
};

// The element at an index that a caller chose.
template <class Container> auto& At(Container& container, long index)
{
    ThrowUnless(index >= 0 && index < std::ssize(container), E_INVALIDARG);
    return container[index];
}

// The whole body of an enumerator's `Next`: S_FALSE and an empty value at the end.
template <class T, class Container> HRESULT AnswerNext(T* out, const Container& container, long& next) noexcept
{
    if (!out)
        return E_POINTER;
    *out = T{};
    return next < std::ssize(container) ? AnswerWith(out, container[next++]) : S_FALSE;
}

// The whole body of a plain setter.
template <class Member, class Value> HRESULT Store(Member& member, const Value& value) noexcept
{
    return Guard([&] { member = value; });
}

} // namespace zuvo::platform
