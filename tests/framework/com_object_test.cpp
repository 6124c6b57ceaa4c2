/*
 * Tests the COM support layer with small interfaces and classes of its own: object identity,
 * creation, calls, event sinks and arrays in variants. Implementations wrap their bodies in Answer
 * or Guard, which turn exceptions into HRESULTs; callers read results back through Get, which
 * yields a default on failure, or Require, which throws.
 */
#include "framework/events.h"
#include "support/failures.h"

#include <gtest/gtest.h>

ZUVO_INTERFACE(INamed, "C4A963D4-97EE-448E-AC20-3FBFB6877067");
struct INamed : IUnknown
{
    ZUVO_METHOD get_Name(long repeats, BSTR* name) noexcept = 0;
};

// Naming the base here lets a query for INamed succeed on a class that lists only IRenamable.
ZUVO_DERIVED_INTERFACE(IRenamable, INamed, "9D44592C-899A-4093-97C0-9456D496C68A");
struct IRenamable : INamed
{
};

ZUVO_INTERFACE(IListener, "31FB7735-758E-4425-9529-6E8FCBB525F3");
struct IListener : IUnknown
{
    ZUVO_METHOD OnEvent() noexcept = 0;
};

namespace zuvo::test
{
namespace
{

class Named : public ComObject<IRenamable>
{
public:
    STDMETHODIMP get_Name(long repeats, BSTR* name) noexcept override
    {
        return Answer(name, [&] {
            ThrowUnless(repeats >= 0, E_INVALIDARG);
            // An exception that carries no HRESULT, which the caller should see as E_UNEXPECTED.
            if (repeats == 0)
                throw std::logic_error("no HRESULT");
            return std::wstring(repeats, L'x');
        });
    }
};

class Listener final : public ComObject<Named, IListener>
{
public:
    STDMETHODIMP OnEvent() noexcept override { return Guard(action); }

    std::function<void()> action;
};

// Fails at the end of its construction, then takes and drops a reference to itself while dying.
// That must not set off a second destruction.
class Unfinishable final : public ComObject<Named>
{
    void FinalConstruct() override { Throw(E_ABORT); }
    void FinalRelease() noexcept override { const ComPtr<INamed> whileDying = this; }
};

} // namespace

TEST(ComObject, AnswersExtendedInterfacesAndInheritedMapsWithOneIdentity)
{
    const auto object = Make<Listener>();
    EXPECT_TRUE(Is<INamed>(object));
    EXPECT_TRUE(SameObject(As<IRenamable>(object), As<IListener>(object)));
    EXPECT_FALSE(SameObject(object, Make<Listener>()));
    EXPECT_FALSE(Is<IDispatch>(object));
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(ComObject, FailedCreationLeavesNothing)
{
    // Starts out non-null, so that the check below can see a failed creation clear it.
    void* result = &result;
    EXPECT_EQ(CreateInstanceOf<Unfinishable>(nullptr, IID_IUnknown, &result), E_ABORT);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(CreateInstanceOf<Named>(nullptr, IID_IDispatch, &result), E_NOINTERFACE);
    EXPECT_EQ((CreateInstanceOf<Named, Aggregation::Refused>(Make<Named>(), IID_IUnknown, &result)),
              CLASS_E_NOAGGREGATION);

    const FailingAllocation failure;
    EXPECT_EQ(CreateInstanceOf<Named>(nullptr, IID_IUnknown, &result), E_OUTOFMEMORY);
}

TEST(ComCall, NoExceptionCrossesTheBoundaryAndTheOutArgumentIsCleared)
{
    const auto object = Make<Named>();
    EXPECT_EQ(object->get_Name(1, nullptr), E_POINTER);
    for (const auto& [repeats, expected] : {std::pair(-1L, E_INVALIDARG), {0L, E_UNEXPECTED}, {100L, E_OUTOFMEMORY}})
    {
        wchar_t stale[] = L"stale";
        // This is a local array and no real BSTR, so the callee has to overwrite the pointer
        // without freeing it.
        BSTR name = stale;
        // With 0 the next allocation fails, with -1 none does. A text of 100 characters is too
        // long for the string's internal buffer and so has to allocate.
        const FailingAllocation failure(expected == E_OUTOFMEMORY ? 0 : -1);
        EXPECT_EQ(object->get_Name(repeats, &name), expected);
        EXPECT_EQ(name, nullptr);
    }

    EXPECT_EQ(Get(object, &INamed::get_Name, 3), L"xxx");
    EXPECT_EQ(Get(object, &INamed::get_Name, -1), L"");
    EXPECT_EQ(Guard([&] { Require(object, &INamed::get_Name, -1); }), E_INVALIDARG);
    EXPECT_EQ(Guard([&] { Require(ComPtr<INamed>(), &INamed::get_Name, 1); }), E_FAIL);
}

TEST(SinkList, ASinkThatLeavesDuringAnEventIsNotCalled)
{
    SinkList<IListener> sinks;
    const auto first = Make<Listener>();
    auto second = Make<Listener>();
    // The first sink removes the second and drops the last outside reference to it while the event
    // is being fired. The list must neither call the second nor touch it after its release.
    first->action = [&] {
        sinks.Remove(second);
        second.Reset();
    };
    second->action = [] { ADD_FAILURE(); };
    sinks.Add(first);
    sinks.Add(second);

    sinks.Fire(&IListener::OnEvent);
    EXPECT_EQ(second, nullptr);
}

TEST(Variant, ArraysComeBackElementByElement)
{
    const auto numbers = ElementsOf(Variant::ArrayOf(std::vector<long>{7, -2}));
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(ToLong(numbers[1]), -2);

    const auto mixed = ElementsOf(Variant::ArrayOf(std::vector{Variant(L"text"), Variant::Null()}));
    ASSERT_EQ(mixed.size(), 2);
    EXPECT_EQ(ToText(mixed[0]), L"text");
    EXPECT_EQ(ToText(mixed[1]), std::nullopt);
    EXPECT_TRUE(ElementsOf(Variant(1)).empty());
}

} // namespace zuvo::test
