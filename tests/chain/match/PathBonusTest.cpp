/*
 * Checks where bonus points lie along a path and when they are paid once the path is cleared. The
 * first test walks bare paths without a scene. The second clears a real chain, works out the
 * expected points from where the last ball was, and compares the recorded bonuses with them in
 * place, amount and time.
 */
#include <gtest/gtest.h>

#include "chain/match/MatchFixture.h"
#include "chain/path/Path.h"

using namespace kinds;

TEST(PathBonus, PointsRunAtMostTwoUnitsApartUpToTheHole) {
    struct Case {
        const char* what;
        float waypointGap;
        size_t fewest, most;
    };
    // At 0.3 between waypoints a step restarts less than 0.3 back, so it still gains over 1.7
    // units: 20 / 1.7 is about 11.8, which keeps the count within the range.
    const Case cases[] = {
        // Each step starts again from the waypoint behind the point reached, so the points
        // come a little closer than two units.
        {"finely sampled path", 0.3f, 11, 14},
        // One long segment: the walk goes on from each point, exactly two units apart.
        {"one long segment", 20.0f, 11, 11},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> wp;
        for (float x = 0; x < 20.0f; x += c.waypointGap)
            wp.push_back({x, 0, 0});
        // The loop stops short of 20, so the end is added by hand. With a gap of 20 the loop gives
        // just x = 0, and this makes the one segment.
        wp.push_back({20.0f, 0, 0});
        auto points = Path(wp).PointsEvery({wp[0], 0}, Chain::BONUS_SPACING);
        EXPECT_GE(points.size(), c.fewest) << c.what;
        EXPECT_LE(points.size(), c.most) << c.what;
        EXPECT_EQ(points.front(), wp[0]) << c.what;
        for (size_t i = 1; i < points.size(); ++i) {
            float step = points[i].x - points[i - 1].x;
            EXPECT_GT(step, 0.0f) << c.what << " point " << i;
            EXPECT_LE(step, Chain::BONUS_SPACING + 1e-4f) << c.what << " point " << i;
        }
        EXPECT_LT(20.0f - points.back().x, Chain::BONUS_SPACING) << c.what;
    }
}

TEST(PathBonus, ClearedPathGivesOneBonusPointAfterAnotherAndHoldsTheResultForThem) {
    MatchFixture f;
    auto chain = f.Lay({G, G, P}, 4);
    // With the last wave in, no new ball can enter behind the chain while it is being cleared.
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 5));
    f.Shoot(G, *chain[0], {0.15f, 0.56f, 0});
    ASSERT_TRUE(f.RunUntil([&] { return f.completions > 0; }, 2));
    // The place was recorded in the pathCleared callback, because the ball is off the path by now.
    const auto expected = f.path().path().PointsEvery({f.clearedBy.position, f.clearedBy.pathIndex},
                                                      Chain::BONUS_SPACING);
    EXPECT_GT(expected.size(), 2u);
    // The group's last ball cleared the path: only the pusher was left, and it goes too.
    EXPECT_EQ(f.scores, (std::vector<int>{156, Chain::PUSHER_BONUS}));
    EXPECT_TRUE(f.Balls().empty());
    // Point n is paid n intervals after the clearing, so the result waits one second beyond the
    // last bonus.
    EXPECT_NEAR(f.completeTime, f.completedAt + 1.0 + Chain::BONUS_INTERVAL * expected.size(),
                1e-6);
    ASSERT_TRUE(f.RunUntil([&] { return f.bonuses.size() == expected.size(); }, 5));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(f.bonuses[i].points, Chain::BONUS_POINTS);
        EXPECT_NEAR(f.bonuses[i].at.x, expected[i].x, 1e-4f) << "point " << i;
        EXPECT_NEAR(f.bonuses[i].time - f.completedAt,
                    Chain::BONUS_INTERVAL * static_cast<double>(i + 1), 1e-6)
            << "point " << i;
    }
    EXPECT_LT(f.bonuses.back().time, f.completeTime);
    // Further frames would expose a surplus bonus or a second clearing.
    f.Steps(60);
    EXPECT_EQ(f.bonuses.size(), expected.size());
    EXPECT_EQ(f.completions, 1);
    EXPECT_TRUE(f.play().IsCalm());
}
