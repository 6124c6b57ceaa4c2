// Inside a binary, failures travel as exceptions; at its boundaries they become an HRESULT again.
#pragma once

#include "framework/compiler.h"

#include <exception>
#include <type_traits>

namespace zuvo
{

class HResultError : public std::exception
{
public:
    explicit HResultError(HRESULT code) noexcept : m_code(code) {}

    HRESULT Code() const noexcept { return m_code; }
    const char* what() const noexcept override { return "failing HRESULT"; }

private:
    HRESULT m_code;
};

[[noreturn]] void Throw(HRESULT code);
[[noreturn]] void ThrowLastError();

// Throws a failure; hands a success code on.
inline HRESULT Check(HRESULT result)
{
    if (FAILED(result))
        Throw(result);
    return result;
}

template <class Condition> void ThrowUnless(const Condition& condition, HRESULT code = E_FAIL)
{
    if (!condition)
        Throw(code);
}

// Valid only inside a catch block.
HRESULT ResultOfCurrentException() noexcept;

// Runs the body of an interface method, callback or destructor. The body returns an HRESULT, or nothing for S_OK.
template <class Body> HRESULT Guard(Body&& body) noexcept
{
    try
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>)
        {
            body();
            return S_OK;
        }
        else
        {
            static_assert(std::is_same_v<std::invoke_result_t<Body>, HRESULT>);
            return body();
        }
    }
    catch (...)
    {
        return ResultOfCurrentException();
    }
}

// The same for a boundary that answers a value of its own, and `fallback` on failure.
template <class Result, class Body> Result GuardOr(Result fallback, Body&& body) noexcept
{
    Guard([&] { fallback = body(); });
    return fallback;
}

} // namespace zuvo
