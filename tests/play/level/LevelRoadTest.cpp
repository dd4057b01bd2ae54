#include <gtest/gtest.h>

#include "play/level/LevelFixture.h"

namespace {

TEST(LevelRoad, UntouchedChainsLoseAfterTheGraceOfTheFifthFallenBall) {
    LevelFixture f(1);
    ASSERT_TRUE(f.RunUntil([&] { return f.result.has_value(); }, 600));
    EXPECT_FALSE(f.result->isWin);
    EXPECT_GE(f.level().fallenBalls, LevelPlay::LOSING_BALLS);
    EXPECT_EQ(f.results, 1);
}

}  // namespace
