#include "common/helpers.h"

#include "common/heap_array.h"
#include "common/hook_events.h"
#include "platform/collections.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class Source final : public ComObject<ConnectionPoint<IHookHelperEvents>>
{
public:
    void Fire(long code) const { Listeners().Fire(&IHookHelperEvents::OnHookHelperEvent, code); }
};

struct Owner final : CHookHelperEvents
{
    void OnHookHelperEvent(long code) override { codes.push_back(code); }

    std::vector<long> codes;
};

} // namespace

TEST(HookHelperEvents, HearsOnlyTheLastSourceAndNothingAfterItLeaves)
{
    const auto first = Make<Source>();
    const auto second = Make<Source>();
    {
        Owner owner;
        owner.Connect(first->Unknown());
        owner.Connect(second->Unknown());
        first->Fire(1);
        second->Fire(2);
        owner.Connect(Create<IUnknown>(CLSID_Uid));
        second->Fire(3);
        owner.Disconnect();
        owner.Connect(first->Unknown());
        first->Fire(4);
        EXPECT_EQ(owner.codes, (std::vector<long>{2, 4}));
    }
    first->Fire(5);
}

TEST(HeapArray, GrowsAndShrinksInItsSteps)
{
    int items[600];
    CHeapArray<int*> array;
    std::vector<int> capacities{array.Capacity()};
    const auto record = [&] {
        if (array.Capacity() != capacities.back())
            capacities.push_back(array.Capacity());
    };
    for (int& item : items)
    {
        ASSERT_TRUE(array.InsertAt(&item, 0));
        record();
    }
    while (array.Count() > 0)
    {
        ASSERT_EQ(array[array.Count() - 1], &items[600 - array.Count()]);
        array.RemoveAt(1, -1);
        record();
    }
    EXPECT_EQ(capacities, (std::vector{16, 25, 39, 60, 91, 138, 208, 313, 471, 708, 512, 256}));

    array.RemoveAll();
    for (int* item : {&items[0], &items[1], &items[2]})
        ASSERT_TRUE(array.InsertAt(item, -1));
    array.RemoveAt(0, 0);
    array.RemoveAt(1, 1);
    EXPECT_EQ(std::vector(array.begin(), array.end()), (std::vector{&items[0], &items[2]}));
    EXPECT_EQ(array.Capacity(), 16);
}

TEST(HeapArray, AFullHeapLeavesTheArrayAsItWas)
{
    HANDLE heap = HeapCreate(0, 0, 1 << 16);
    const ScopeExit destroy([&] { HeapDestroy(heap); });
    EXPECT_THROW(CHeapArray<HANDLE>(1 << 20, heap), std::bad_alloc);

    CHeapArray<HANDLE> array(0, heap);
    int added = 0;
    while (array.InsertAt(heap, -1))
        ++added;
    EXPECT_EQ(array.Count(), added);
    EXPECT_EQ(std::ranges::count(array, heap), added);
}

TEST(Helpers, KeepUnitsAndPopupsInRange)
{
    for (const auto& [code, valid] : {std::pair(-1L, 0L), {0, 0}, {1, 1}, {12, 12}, {13, 0}})
        EXPECT_EQ(ValidUnitsOrZero(code), valid);
    EXPECT_EQ(ClampToMonitorWorkArea(-5000, 10), 0);
    EXPECT_EQ(ClampToMonitorWorkArea(50, 10), 50);
    EXPECT_EQ(ScreenToMapPoint(nullptr, 1, 1, nullptr), nullptr);
}

} // namespace zuvo::test
