#include "identify/cancel_tracker.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

DWORD ticks = 0;

DWORD WINAPI Ticks()
{
    return ticks;
}

TEST(CancelTracker, StopsAtTheStepAfterTheCountLimitUntilItIsRestarted)
{
    const auto tracker = Make<CQVCancelTracker>();
    const auto count = As<ITrackCancelCountOut>(tracker);
    count->put_Limit(3);
    tracker->ResetLimits();
    for (int step = 1; step <= 5; ++step)
        EXPECT_EQ(KeepGoing(tracker), step <= 3) << step;
    EXPECT_TRUE(Get(count, &ITrackCancelCountOut::get_LimitReached));
    EXPECT_FALSE(Get(As<ITrackCancelTimeout>(tracker), &ITrackCancelTimeout::get_LimitReached));

    count->put_Limit(0);
    count->StartCount();
    for (int step = 1; step <= 5; ++step)
        EXPECT_TRUE(KeepGoing(tracker));
}

TEST(CancelTracker, TimesOutAcrossTheWrapOfTheTickCountAndACancelIsNoTimeOut)
{
    const auto tracker = Make<CQVCancelTracker>(Ticks);
    const auto timeout = As<ITrackCancelTimeout>(tracker);
    timeout->put_Limit(1000);
    ticks = 4294967000;
    tracker->ResetLimits();
    ticks = 500;
    EXPECT_TRUE(KeepGoing(tracker));
    ticks = 800;
    EXPECT_FALSE(KeepGoing(tracker));
    EXPECT_TRUE(Get(timeout, &ITrackCancelTimeout::get_LimitReached));

    tracker->Cancel();
    EXPECT_FALSE(KeepGoing(tracker));
    EXPECT_FALSE(Get(timeout, &ITrackCancelTimeout::get_LimitReached));

    tracker->ResetLimits();
    EXPECT_TRUE(KeepGoing(tracker));
}

} // namespace
} // namespace zuvo::test
