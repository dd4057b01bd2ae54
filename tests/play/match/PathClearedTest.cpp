#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "play/level/LevelFixture.h"

namespace {

// Fixture level 1 of the matching fixtures: a slow chain of two balls of colour 2 and its
// pusher, the launcher below.
struct ClearingShot : LevelFixture {
    ClearingShot() : LevelFixture(1, std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/match") {
        RunFor(9.0f);  // the wave has entered
        // Watch the path's report and the bonus points on their way to the level controller.
        ChainEvents& events = LevelScope::In(engine().scene())->events;
        auto reportPath = events.pathCleared;
        events.pathCleared = [this, reportPath](Chain& path, Ball* last) {
            clearedAt = engine().Time();
            reportPath(path, last);
        };
        auto giveBonus = events.bonusEarned;
        events.bonusEarned = [this, giveBonus](Vec3 at, int points) {
            ++bonusPoints;
            giveBonus(at, points);
        };
    }
    void FireAt(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerDown(s.x, s.y);
        engine().Step();
        engine().input().PointerUp(s.x, s.y);
        engine().Step();
    }

    double clearedAt = -1;
    int bonusPoints = 0;
};

}  // namespace

TEST(PathCleared, TheResultWaitsForTheEndOfChainBonusAndCountsEveryPoint) {
    ClearingShot f;
    const auto& chain = f.level().chains[0]->balls;
    ASSERT_EQ(chain.size(), 3u);
    f.shooter().SpawnBalls(BallKind::Yellow, 1);
    f.FireAt((chain[0]->Position() + chain[1]->Position()) * 0.5f);

    double resultAt = -1;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (f.result && resultAt < 0) resultAt = f.engine().Time();
            return f.result.has_value();
        },
        20));
    ASSERT_GE(f.clearedAt, 0);
    ASSERT_GT(f.bonusPoints, 1);
    // One point every 0.2 s, and a second more for the last one to fly to the score.
    const double expectedEnd = f.clearedAt + 1.0 + 0.2 * f.bonusPoints;
    EXPECT_NEAR(f.level().completeTime, expectedEnd, 1e-4);
    EXPECT_NEAR(resultAt, expectedEnd, 2.0 / 60);
    EXPECT_TRUE(f.result->isWin);
    // The group, the pusher left at the front, and every bonus point.
    EXPECT_EQ(f.result->score, 156 + 10000 + 1000 * f.bonusPoints);
    EXPECT_TRUE(f.play().IsCalm());
}
