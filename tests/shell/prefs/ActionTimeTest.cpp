/*
 * Checks waiting periods that are measured from a stored start time, and the stored flag that
 * turns ads off. Tests set the fixture's clock by hand and move `now` forward, so no real time
 * passes. A query may itself write the start time, which is why the tests look at the stored key
 * as well as at the answer.
 */
#include <gtest/gtest.h>

#include "shell/prefs/ActionTimes.h"
#include "shell/prefs/AdFree.h"
#include "shell/prefs/PrefsFixture.h"

namespace {

using ActionTime = PrefsTest;

TEST_F(ActionTime, AvailableTheFirstTimeLeavesNoTimestamp) {
    SetClock(1000);
    EXPECT_TRUE(ActionTimes::IsAvailable("daily_gift", 300, true));
    EXPECT_FALSE(Preferences::HasKey("daily_gift_time"));
}

TEST_F(ActionTime, FirstQueryStartsTheWaitingPeriod) {
    SetClock(1000.75);
    EXPECT_FALSE(ActionTimes::IsAvailable("free_rubies", 60, false));
    EXPECT_EQ(Preferences::GetDouble("free_rubies_time"), 1000.75);
    // Whole seconds count: 59.9 s is not yet 60.
    struct Step {
        // The wait began at 1000.75. At 1060.6 only 59.85 s have gone by, while 1060.75 is exactly
        // 60 s later and already counts as available.
        double at;
        bool available;
    } const steps[] = {{1001, false}, {1060.6, false}, {1060.75, true}, {5000, true}};
    for (const Step& step : steps) {
        now = step.at;
        EXPECT_EQ(ActionTimes::IsAvailable("free_rubies", 60, false), step.available)
            << "at " << step.at;
    }
    EXPECT_EQ(Preferences::GetDouble("free_rubies_time"), 1000.75) << "never rewritten";
}

TEST_F(ActionTime, StoredTimeDecidesWhateverTheFirstTimeFlag) {
    SetClock(2000);
    ActionTimes::Start("video");
    now = 2010;
    EXPECT_FALSE(ActionTimes::IsAvailable("video", 30, true));
    EXPECT_EQ(ActionTimes::Elapsed("video"), 10);
    now = 2030;
    EXPECT_TRUE(ActionTimes::IsAvailable("video", 30, true));
}

TEST_F(ActionTime, NoTimestampMeansZero) {
    SetClock(50);
    EXPECT_EQ(ActionTimes::StartedAt("video"), 0);
    EXPECT_EQ(ActionTimes::Elapsed("video"), 0);
}

TEST_F(ActionTime, AdsAreRemovedOnlyByAStoredOne) {
    EXPECT_FALSE(AdFree::IsOn());
    AdFree::Set(true);
    EXPECT_TRUE(AdFree::IsOn());
    // Any other number, even a nonzero one, leaves the ads on.
    Preferences::SetInt("remove_ads", 2);
    EXPECT_FALSE(AdFree::IsOn());
    AdFree::Set(false);
    EXPECT_FALSE(AdFree::IsOn());
}

}  // namespace
