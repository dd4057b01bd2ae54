/*
 * Checks that work scheduled on the battle clock waits out a paused field and does not run once
 * the level has ended.
 */
#include <gtest/gtest.h>

#include "boss/battle/BattleClock.h"
#include "boss/fight/BossWorld.h"
#include "platform/SkeletonAnimation.h"
#include "shell/core/RunState.h"

TEST(BattleClock, StandsStillWhileTheFieldIsPausedAndAfterTheLevelEnds) {
    BossWorld w(1);
    BattleClock& clock = *BattleClock::Of(w.engine().scene());
    auto& skeleton = *w.Boss(0).GetComponent<SkeletonAnimation>();
    int ran = 0;
    clock.Schedule(w.Fight(0), 1.0f, [&] { ++ran; });
    w.RunFor(0.5f);
    w.run().fieldPaused = true;
    w.RunFor(2);
    EXPECT_EQ(ran, 0);
    EXPECT_FLOAT_EQ(clock.Delta(), 0);
    EXPECT_EQ(skeleton.timeScale, 0) << "the body's animations freeze too";
    w.run().fieldPaused = false;
    // The 0.5 s before the pause and these 0.4 s make 0.9 s, short of the 1 s wait; the next 0.2 s
    // bring it to 1.1 s.
    w.RunFor(0.4f);
    EXPECT_EQ(ran, 0);
    w.RunFor(0.2f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(skeleton.timeScale, 1);

    clock.Schedule(w.Fight(0), 0.5f, [&] { ++ran; });
    w.level().status = LevelPlay::Status::Completed;
    w.RunFor(2);
    EXPECT_EQ(ran, 1);
    w.level().status = LevelPlay::Status::Playing;
}
