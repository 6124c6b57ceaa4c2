// Both ends of an out-argument: `Answer` for the method that fills it, `Get` and `Require` for the caller.
//
//   out-argument     C++ value
//   Interface**      ComPtr<Interface>
//   BSTR*            std::wstring
//   VARIANT*         Variant
//   VARIANT_BOOL*    bool (so use long, never short, for numbers)
//   any other T*     T
#pragma once

#include "framework/automation.h"
#include "framework/error.h"

#include <tuple>

namespace zuvo
{
namespace detail
{

template <class T> struct OutArgument
{
    T held{};
    T* Put() noexcept { return &held; }
    T Take() noexcept { return held; }
    static T From(T value) noexcept { return value; }
};

template <> struct OutArgument<VARIANT_BOOL>
{
    VARIANT_BOOL held = VARIANT_FALSE;
    VARIANT_BOOL* Put() noexcept { return &held; }
    bool Take() const noexcept { return held != VARIANT_FALSE; }
    static VARIANT_BOOL From(bool value) noexcept { return ToVariantBool(value); }
};

template <> struct OutArgument<BSTR>
{
    Bstr held;
    BSTR* Put() noexcept { return held.Put(); }
    std::wstring Take() const { return held.Text(); }
    static BSTR From(std::wstring_view text) { return Bstr(text).Detach(); }
};

template <> struct OutArgument<VARIANT>
{
    Variant held;
    VARIANT* Put() noexcept { return held.Put(); }
    Variant Take() noexcept { return std::move(held); }
    static VARIANT From(Variant value) noexcept { return value.Detach(); }
};

template <class T>
concept Counted = requires(T* object)
{
    object->AddRef();
};

template <Counted T> struct OutArgument<T*>
{
    ComPtr<T> held;
    T** Put() noexcept { return held.Put(); }
    ComPtr<T> Take() noexcept { return std::move(held); }
    static T* From(ComPtr<T> object) noexcept { return object.Detach(); }
};

template <class... Arguments>
using LastOut =
    OutArgument<std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments) - 1, std::tuple<Arguments...>>>>;

template <class Class, class... Arguments>
LastOut<Arguments...> OutOf(HRESULT (STDMETHODCALLTYPE Class::*)(Arguments...));
template <class Class, class... Arguments> LastOut<Arguments...> OutOf(HRESULT (Class::*)(Arguments...) const);

// Lets a caller name the object by pointer, by smart pointer or, for a support class, by value.
template <class Object> auto* Target(const Object& object) noexcept
{
    if constexpr (std::is_pointer_v<Object>)
        return object;
    else if constexpr (requires { object.operator->(); })
        return object.operator->();
    else
        return &object;
}

} // namespace detail

// The whole body of a getter: E_POINTER for a null out-argument, which is otherwise cleared and then given the
// body's value. An exception becomes the result and leaves it cleared.
template <class T, class Body> HRESULT Answer(T* out, Body&& body) noexcept
{
    if (!out)
        return E_POINTER;
    *out = T{};
    return Guard([&] { *out = detail::OutArgument<T>::From(body()); });
}

// The same for a value that is at hand.
template <class T, class Value> HRESULT AnswerWith(T* out, const Value& value) noexcept
{
    return Answer(out, [&]() -> const Value& { return value; });
}

// Calls a method whose last parameter is its out-argument. A null object or a failure gives the empty value (null,
// false, 0, no text), so calls can be chained:
//     const auto transform = Get(Get(view, &IActiveView::get_ScreenDisplay), &IDisplay::get_Transform);
template <class Object, class Method, class... Arguments>
auto Get(const Object& object, Method method, Arguments&&... arguments)
{
    using Out = decltype(detail::OutOf(method));
    Out out;
    auto* target = detail::Target(object);
    if (!target || FAILED((target->*method)(std::forward<Arguments>(arguments)..., out.Put())))
        return Out().Take();
    return out.Take();
}

// Like `Get`, but throws the failure, and E_FAIL for a null object. A null answer is no failure.
template <class Object, class Method, class... Arguments>
auto Require(const Object& object, Method method, Arguments&&... arguments)
{
    decltype(detail::OutOf(method)) out;
    auto* target = detail::Target(object);
    ThrowUnless(target);
    Check((target->*method)(std::forward<Arguments>(arguments)..., out.Put()));
    return out.Take();
}

} // namespace zuvo
