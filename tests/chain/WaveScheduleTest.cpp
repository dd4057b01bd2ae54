/*
 * Checks when waves start on a path, which balls they bring and how the entry behaves, by stepping
 * a headless level and looking at the balls in path order, front first. A wave's balls enter one
 * after another and its pusher comes last, so the tests wait for a ball count before they inspect
 * anything. Other cases disturb the schedule, by emptying the path halfway, rolling backward or
 * adding a second path, and check that it still runs to its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "chain/ChainFixture.h"
#include "chain/level/LevelScope.h"

namespace {

// Guide ball after 0.5 s, then 3 s before the first wave.
constexpr float kFirstWaveAt = 3.5f;

// Colours are left out because they are drawn at random. A kind that is absent gets no entry, so
// comparing whole maps also shows that no unexpected special ball came in.
std::map<BallKind, int> KindsOf(const std::vector<Ball*>& balls) {
    std::map<BallKind, int> kinds;
    for (Ball* b : balls) {
        if (!IsNormalColor(b->type)) ++kinds[b->type];
    }
    return kinds;
}

// The count includes the closing pusher, so a wave of n balls needs n + 1. It must be at least 1,
// because the last ball is read as soon as the sizes agree.
bool WaveEntered(ChainFixture& f, size_t count) {
    auto balls = f.Balls();
    return balls.size() == count && balls.back()->type == BallKind::Pusher;
}

}  // namespace

TEST(WaveSchedule, LevelWithoutWavesCompletesSpawningAfterTheGuideBall) {
    ChainFixture f(TestLevel());
    // The two checks bracket the moment, at about 3.4 and 3.6 seconds.
    f.RunFor(kFirstWaveAt - 0.1f);
    EXPECT_FALSE(f.path().allWavesEntered);
    f.RunFor(0.2f);
    EXPECT_TRUE(f.path().allWavesEntered);
    EXPECT_TRUE(f.path().balls.empty());
}

TEST(WaveSchedule, RandomWaveGivesItsBallsThenTheClosingPusher) {
    for (int n : {1, 6}) {
        ChainFixture f(TestLevel({RandomWaveOf(n, n)}));
        ASSERT_TRUE(f.RunUntil([&] { return WaveEntered(f, n + 1); }, 12)) << n;
        auto balls = f.Balls();
        EXPECT_TRUE(balls[0]->IsHead());
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(IsNormalColor(balls[i]->type));
        // All but the head are attached behind the ball before them.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(balls[i]->leader(), balls[i - 1]);
        // The flag may be set a little after the pusher appears, hence the extra second.
        EXPECT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 1));
    }
}

TEST(WaveSchedule, SpecialBallsTakeDisjointFollowerPositions) {
    struct Case {
        int n, hidden, black, ghost, stone;
        std::map<BallKind, int> expected;
    };
    // Ten balls leave nine follower positions, 2 to 10, for eight special balls, so all of them
    // fit. If two kinds took the same position, one of the counts would come out short.
    const std::vector<Case> cases = {
        {10,
         2,
         2,
         2,
         2,
         {{BallKind::Hidden, 2},
          {BallKind::Black, 2},
          {BallKind::Ghost, 2},
          {BallKind::Stone, 2},
          {BallKind::Pusher, 1}}},
        // Only positions 2 to 4 exist: the later kinds get what is left.
        {4, 2, 2, 2, 0, {{BallKind::Hidden, 2}, {BallKind::Black, 1}, {BallKind::Pusher, 1}}},
    };
    for (const Case& c : cases) {
        Wave w = RandomWaveOf(c.n, c.n);
        w.numHidden = c.hidden;
        w.numBlack = c.black;
        w.numGhost = c.ghost;
        w.numStone = c.stone;
        ChainFixture f(TestLevel({w}));
        ASSERT_TRUE(f.RunUntil([&] { return WaveEntered(f, c.n + 1); }, 12));
        auto balls = f.Balls();
        EXPECT_EQ(KindsOf(balls), c.expected) << c.n;
        EXPECT_TRUE(IsNormalColor(balls[0]->type)) << "the wave's first ball is a colour";
        // A hidden ball hides a colour and is counted under it.
        for (Ball* b : balls) {
            if (b->type == BallKind::Hidden) {
                EXPECT_TRUE(IsNormalColor(b->hiddenColour));
            }
        }
        // Only the first case expects stones, and it expects two; the path's own list must agree
        // with the kinds counted among the balls.
        EXPECT_EQ(f.path().stones.size(),
                  static_cast<size_t>(c.expected.count(BallKind::Stone) ? 2 : 0));
        EXPECT_EQ(f.path().pushers.size(), 1u);
    }
}

TEST(WaveSchedule, ListedWaveFollowsItsTokens) {
    // The double space makes an empty token, so there are six tokens and, with the pusher, seven
    // balls. In 4i2 the 4 is the colour and the 2 the ice layers.
    ChainFixture f(TestLevel({ListedWave("1 2  h 4i2 a")}));
    ASSERT_TRUE(f.RunUntil([&] { return WaveEntered(f, 7); }, 12));
    auto balls = f.Balls();
    EXPECT_EQ(balls[0]->type, BallKind::Red);
    EXPECT_EQ(balls[1]->type, BallKind::Yellow);
    EXPECT_TRUE(IsNormalColor(balls[2]->type));  // empty token: a generated colour
    EXPECT_EQ(balls[3]->type, BallKind::Hidden);
    EXPECT_TRUE(IsNormalColor(balls[4]->type));
    EXPECT_EQ(balls[4]->iceLayer, 2);
    EXPECT_EQ(balls[5]->type, BallKind::TimeBomb);
    EXPECT_EQ(balls[6]->type, BallKind::Pusher);
}

TEST(WaveSchedule, WaveThatFindsThePathEmptyStartsNewHeads) {
    ChainFixture f(TestLevel({RandomWaveOf(12, 12)}));
    // Stops in the middle of the wave, with eight of its twelve balls still to come.
    ASSERT_TRUE(f.RunUntil([&] { return f.Balls().size() == 4; }, 12));
    // Balls() returns a separate vector of pointers, so removing balls does not disturb the loop.
    for (Ball* b : f.Balls())
        b->Remove();
    ASSERT_TRUE(f.path().balls.empty());
    f.Steps(1);
    ASSERT_EQ(f.Balls().size(), 1u);
    EXPECT_TRUE(f.Balls()[0]->IsHead());
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 12));
    // The four removed balls still count as spawned, 4 + 8 = 12, and the pusher is not included.
    EXPECT_EQ(f.path().spawnedCount, 12);
}

TEST(WaveSchedule, LonePusherIsDroppedWhenThePathIsEmpty) {
    ChainFixture f(TestLevel({RandomWaveOf(3, 3)}));
    // The wave's three balls are in but its pusher is not, so the pusher will find nothing to
    // push.
    ASSERT_TRUE(f.RunUntil([&] { return f.Balls().size() == 3; }, 12));
    for (Ball* b : f.Balls())
        b->Remove();
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 2));
    EXPECT_TRUE(f.path().balls.empty());
    EXPECT_TRUE(f.path().pushers.empty());
}

TEST(WaveSchedule, NextWaveWaitsForRoomAtTheEntry) {
    ChainFixture f(TestLevel({ListedWave("1 1 1"), ListedWave("2 2 2")}));
    // Three balls, their pusher and the next wave's head make five.
    ASSERT_TRUE(f.RunUntil([&] { return f.Balls().size() == 5; }, 12));
    // The second wave's head appears only once the first wave's pusher is two diameters in.
    Ball* pusher = f.Balls()[3];
    ASSERT_EQ(pusher->type, BallKind::Pusher);
    // Two diameters come to 1.04; the 0.1 is slack.
    EXPECT_GE(Vec3::Distance(f.path().path().Waypoints()[0], pusher->Position()), 1.04f - 0.1f);
    EXPECT_EQ(f.Balls()[4]->type, BallKind::Yellow);
    EXPECT_TRUE(f.Balls()[4]->IsHead());
}

TEST(WaveSchedule, BackwardEffectHoldsTheNextWave) {
    ChainFixture f(TestLevel({ListedWave("1")}));
    // Begun before the first wave is due and held for three seconds past that time.
    f.play().BeginBackwardRoll();
    f.RunFor(kFirstWaveAt + 3);
    EXPECT_TRUE(f.path().balls.empty());
    f.play().EndBackwardRoll();
    f.RunFor(1.1f);
    // The wave was put off and not lost: its one ball and the pusher enter soon after the roll
    // ends.
    EXPECT_EQ(f.path().balls.size(), 2u);
}

TEST(WaveSchedule, SecondPathStartsFourToSevenWholeSecondsLater) {
    std::vector<int> delays;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        LevelDefinition level = TestLevel({ListedWave("1 2")});
        // The path count is set along with the second waypoint list, since the level from
        // TestLevel has only one path.
        level.numPaths = 2;
        level.paths.push_back({{5, -2.8f}, {0, -2.9f}, {-5, -2.8f}});
        ChainFixture f(level, seed);
        int64_t first = -1, second = -1;
        // Gives up after 14 seconds at 60 steps a second, so a path that never starts fails the
        // checks below and does not hang the test.
        for (int i = 0; i < 60 * 14 && second < 0; ++i) {
            f.Steps(1);
            if (first < 0 && !f.path(0).balls.empty()) first = f.engine().frame();
            if (second < 0 && !f.path(1).balls.empty()) second = f.engine().frame();
        }
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);
        int64_t gap = second - first;
        // Both frames are the first on which a ball was seen, so a whole number of seconds shows
        // as a multiple of 60; a five second delay is 300 frames.
        EXPECT_EQ(gap % 60, 0) << gap;
        EXPECT_GE(gap, 4 * 60);
        EXPECT_LE(gap, 7 * 60);
        delays.push_back(static_cast<int>(gap / 60));
    }
    std::sort(delays.begin(), delays.end());
    // Two different delays among the eight seeds are enough to prove this.
    EXPECT_LT(delays.front(), delays.back()) << "the delay is drawn, not fixed";
}

TEST(WaveSchedule, EntryHeadSlowsFromEntrySpeedToCruiseBySlowDownEnd) {
    ChainFixture f(TestLevel({ListedWave("1 2 3")}, 0.5f));
    ASSERT_TRUE(f.RunUntil([&] { return !f.path().balls.empty(); }, 5));
    f.Steps(1);  // the head's first frame sets its entry speed
    Ball* head = f.Balls()[0];
    EXPECT_NEAR(head->speed, Ball::ENTRY_SPEED, 0.1f);
    // One path, under ten balls: the long slow-down.
    EXPECT_NEAR(f.path().slowDownEnd - static_cast<float>(f.engine().Time()), 5.0f, 0.05f);
    // Just past the five seconds of slowing down, when the head must be at the level's speed and
    // its easing must have been cleared.
    f.RunFor(5.1f);
    EXPECT_FLOAT_EQ(head->speed, 0.5f);
    EXPECT_FALSE(head->easingToSpeed.has_value());
}
