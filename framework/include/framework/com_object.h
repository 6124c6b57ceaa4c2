// COM objects for a single-threaded apartment.
//
//     class Counter final : public ComObject<ICounter, IResettable> { ... };
//     ComPtr<Counter> counter = Make<Counter>(start);
//
// The list is the interface map. Each entry is one of:
//   - an interface, answered together with the interfaces that it extends;
//   - a class that implements interfaces and names them: `using Interfaces = InterfaceList<ICommand, ITool>;`
//   - a tear-off: a class with `static HRESULT QueryTearOff(IUnknown* owner, REFIID iid, void** result) noexcept`;
//   - another COM object, to extend it (at most one).
#pragma once

#include "framework/com_call.h"
#include "framework/module.h"

namespace zuvo
{

template <class... Interfaces> struct InterfaceList
{
};

// Identity, reference count and aggregation, whatever the interfaces.
class ComRoot
{
public:
    ComRoot(const ComRoot&) = delete;
    ComRoot& operator=(const ComRoot&) = delete;

    // The object's identity: the outer object when it is aggregated. No reference is added.
    IUnknown* Unknown() noexcept { return m_outer; }

protected:
    ComRoot() noexcept;
    virtual ~ComRoot();

    // Runs once the object is whole and may hand out references to itself. Throwing fails the creation.
    virtual void FinalConstruct() {}

    // Runs while the object is still whole, just before its destructor: the place to disconnect sinks.
    virtual void FinalRelease() noexcept {}

    // Override to withhold an interface of the map, or to add one, by the object's state.
    virtual HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept = 0;

private:
    friend class ComCreator;

    // The unknown that never delegates, which only an outer object sees.
    class Inner final : public IUnknown
    {
    public:
        explicit Inner(ComRoot& root) noexcept : m_root(root) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** result) noexcept override;
        STDMETHODIMP_(ULONG) AddRef() noexcept override;
        STDMETHODIMP_(ULONG) Release() noexcept override;

    private:
        ComRoot& m_root;
    };

    Inner m_inner{*this};
    IUnknown* m_outer = &m_inner;
    ULONG m_references = 1;
};

namespace detail
{

struct RootInherited
{
};

template <class... Entries>
using RootFor = std::conditional_t<(std::is_base_of_v<ComRoot, Entries> || ...), RootInherited, ComRoot>;

template <class Interface> bool OfferInterface(Interface* candidate, REFIID iid, void** result) noexcept
{
    using Base = typename BaseInterface<Interface>::Type;
    if (iid == IidOf<Interface>())
    {
        candidate->AddRef();
        *result = candidate;
        return true;
    }
    if constexpr (std::is_same_v<Base, IUnknown>)
        return false;
    else
        return OfferInterface<Base>(candidate, iid, result);
}

template <class Class, class... Interfaces>
bool OfferInterfaces(Class* object, InterfaceList<Interfaces...>, REFIID iid, void** result) noexcept
{
    return (OfferInterface<Interfaces>(object, iid, result) || ...);
}

} // namespace detail

template <class... Entries> class ComObject : public detail::RootFor<Entries...>, public Entries...
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** result) noexcept override
    {
        return this->Unknown()->QueryInterface(iid, result);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return this->Unknown()->AddRef(); }
    STDMETHODIMP_(ULONG) Release() noexcept override { return this->Unknown()->Release(); }

protected:
    // The arguments go to the first entry.
    using First = std::tuple_element_t<0, std::tuple<Entries...>>;
    template <class... Arguments>
    explicit ComObject(Arguments&&... arguments) : First(std::forward<Arguments>(arguments)...)
    {
    }
    ComObject() = default;

    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        HRESULT answer = E_NOINTERFACE;
        (void)(((answer = QueryEntry<Entries>(iid, result)) != E_NOINTERFACE) || ...);
        return answer;
    }

private:
    template <class Entry> HRESULT QueryEntry(REFIID iid, void** result) noexcept
    {
        if constexpr (std::is_base_of_v<ComRoot, Entry>)
            return Entry::QueryOwnInterface(iid, result);
        else if constexpr (requires { &Entry::QueryTearOff; })
            return Entry::QueryTearOff(this->Unknown(), iid, result);
        else if constexpr (requires { typename Entry::Interfaces; })
            return detail::OfferInterfaces<Entry>(this, typename Entry::Interfaces{}, iid, result) ? S_OK
                                                                                                   : E_NOINTERFACE;
        else
            return detail::OfferInterface<Entry>(this, iid, result) ? S_OK : E_NOINTERFACE;
    }
};

class ComCreator
{
public:
    // Finishes a newly constructed object and answers its own unknown, which holds the first reference.
    static ComPtr<IUnknown> Finish(ComRoot* object, IUnknown* outer);
};

template <class T, class... Arguments> ComPtr<T> Make(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    const ComPtr<IUnknown> first = ComCreator::Finish(object, nullptr);
    return object;
}

using InstanceCreator = HRESULT (*)(IUnknown* outer, REFIID iid, void** result) noexcept;

enum class Aggregation
{
    Allowed,
    Refused,
};

// What a class factory does.
template <class T, Aggregation aggregation = Aggregation::Allowed>
HRESULT CreateInstanceOf(IUnknown* outer, REFIID iid, void** result) noexcept
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (outer && (aggregation == Aggregation::Refused || iid != IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    return Guard([&] { return ComCreator::Finish(new T(), outer)->QueryInterface(iid, result); });
}

// An interface served by a small object of its own, made at each query. It keeps its owner alive and shares the
// owner's identity.
template <class Interface> class TearOff : public Interface
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** result) noexcept final
    {
        return m_owner->QueryInterface(iid, result);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept final { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() noexcept final
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    explicit TearOff(IUnknown* owner) noexcept : m_owner(owner) {}
    virtual ~TearOff() = default;

private:
    ComPtr<IUnknown> m_owner;
    ULONG m_references = 1;
};

} // namespace zuvo
