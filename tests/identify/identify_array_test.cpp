#include "platform/collections.h"
#include "support/failures.h"
#include "zuvoControls/identify.h"

#include <gtest/gtest.h>

namespace zuvo::test
{

TEST(IdentifyArray, KeepsPairsInOrderAndChecksIndexes)
{
    const auto results = Create<IIdentifyArray>(CLSID_IdentifyArray);
    const auto first = Create<IUnknown>(CLSID_Uid);
    const auto second = Create<IUnknown>(CLSID_Uid);
    for (IUnknown* object : {first, second, first})
        ASSERT_EQ(results->Add(object, nullptr), S_OK);

    EXPECT_EQ(results->Remove(3), E_INVALIDARG);
    EXPECT_EQ(results->Remove(0), S_OK);
    EXPECT_EQ(Get(results, &IIdentifyArray::get_Count), 2);

    ComPtr<IUnknown> object;
    EXPECT_EQ(results->get_Element(0, object.Put(), nullptr), S_OK);
    EXPECT_TRUE(SameObject(object, second));
    EXPECT_EQ(results->get_Element(2, object.Put(), nullptr), E_INVALIDARG);
    EXPECT_EQ(results->get_Element(-1, object.Put(), nullptr), E_INVALIDARG);
    EXPECT_EQ(results->get_Count(nullptr), E_POINTER);

    results->RemoveAll();
    EXPECT_EQ(Get(results, &IIdentifyArray::get_Count), 0);
}

TEST(IdentifyArray, ReportsThatItCannotGrow)
{
    const auto results = Create<IIdentifyArray>(CLSID_IdentifyArray);
    const auto object = Create<IUnknown>(CLSID_Uid);
    const FailingAllocation failure;
    EXPECT_EQ(results->Add(object, nullptr), E_OUTOFMEMORY);
    EXPECT_EQ(Get(results, &IIdentifyArray::get_Count), 0);
}

} // namespace zuvo::test
