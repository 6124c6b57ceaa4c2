#pragma once

#include "framework/compiler.h"

#include <concepts>
#include <utility>

namespace zuvo
{

// Owns one reference. Converts to the plain pointer, so it can be passed as an in-argument as it is.
template <class T> class ComPtr
{
public:
    ComPtr() noexcept = default;
    ComPtr(T* object) noexcept : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> ComPtr(const ComPtr<U>& other)
    noexcept : ComPtr(other.Get()) {}
    ~ComPtr() { Reset(); }

    // The old object goes last, so that its destructor finds this pointer already changed.
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference that the caller owns.
    static ComPtr Attach(T* object) noexcept
    {
        ComPtr owner;
        owner.m_object = object;
        return owner;
    }

    T* Get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    operator T*() const noexcept { return m_object; }

    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_object, nullptr); }

    void Reset() noexcept
    {
        if (T* object = Detach())
            object->Release();
    }

    // For an out-argument; what was held is released first.
    T** Put() noexcept
    {
        Reset();
        return &m_object;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

private:
    T* m_object = nullptr;
};

// The object's `Interface`, or null when the object is null or does not answer it.
template <class Interface, class Pointer> ComPtr<Interface> As(const Pointer& object) noexcept
{
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(IidOf<Interface>(), result.PutVoid());
    return result;
}

template <class Interface, class Pointer> bool Is(const Pointer& object) noexcept
{
    return As<Interface>(object) != nullptr;
}

// A key for maps and sets, valid while the object lives.
template <class Pointer> const IUnknown* IdentityOf(const Pointer& object) noexcept
{
    return As<IUnknown>(object).Get();
}

// COM identity; two null pointers are the same.
template <class A, class B> bool SameObject(const A& a, const B& b) noexcept
{
    return IdentityOf(a) == IdentityOf(b);
}

} // namespace zuvo
