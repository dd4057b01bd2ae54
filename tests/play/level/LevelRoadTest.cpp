#include <gtest/gtest.h>

#include "chain/Chain.h"
#include "play/level/LevelFixture.h"

namespace {

TEST(LevelRoad, UntouchedChainsLoseAfterTheGraceOfTheFifthFallenBall) {
    LevelFixture f(1);
    ASSERT_TRUE(f.RunUntil([&] { return f.result.has_value(); }, 600));
    EXPECT_FALSE(f.result->isWin);
    EXPECT_GE(f.level().fallenBalls, LevelPlay::LOSING_BALLS);
    EXPECT_EQ(f.results, 1);
}

TEST(LevelRoad, BlackBallsLeftBehindTheLastColourHurryInAndTheLevelIsWon) {
    // One red ball, two black ones and the closing pusher: once the red has fallen, nothing on
    // the path can score.
    LevelFixture f(4);
    Chain& path = *f.level().chains[0];
    ASSERT_TRUE(f.RunUntil([&] { return path.isCompleted(); }, 120));
    EXPECT_EQ(f.level().fallenBalls, 1) << "the red ball";
    const double cleared = f.engine().Time();
    ASSERT_TRUE(f.RunUntil([&] { return f.result.has_value(); }, 10));
    EXPECT_LT(f.engine().Time() - cleared, 5.0);
    EXPECT_TRUE(f.result->isWin);
    EXPECT_TRUE(path.balls.empty());
    EXPECT_EQ(f.level().fallenBalls, 1) << "the black balls were not lost";
    EXPECT_EQ(f.continueOffers, 0);
}

}  // namespace
