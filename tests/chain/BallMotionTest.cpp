/*
 * Checks how balls move along a path: the spacing of followers, heads that stop, roll back or fall
 * into the hole, changes of speed, and the path measurements these rest on. A ChainFixture
 * supplies the level, and tests either let its waves run or spawn balls by hand through HandChain.
 * Movement happens only while the fixture steps, so values set between runs take effect in the
 * next one. Several tests clear easingToSpeed along with setting a speed, so that no pending
 * target changes the speed under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chain/ChainFixture.h"
#include "chain/balls/GuideBall.h"
#include "chain/path/LevelPaths.h"
#include "shell/core/RunState.h"

namespace {

// Path length from waypoint 0 to the ball.
float Along(const Ball& s) {
    const auto& wp = s.path().Waypoints();
    float sum = 0;
    for (int i = 0; i < s.pathIndex; ++i)
        sum += Vec3::Distance(wp[i], wp[i + 1]);
    return sum + s.path().DistanceIntoSegment(s.pathPoint());
}

// A chain of `n` balls spawned by hand, placed one diameter apart after a few frames.
std::vector<Ball*> HandChain(ChainFixture& f, int n, BallKind kind = BallKind::Red) {
    std::vector<Ball*> balls;
    for (int i = 0; i < n; ++i)
        balls.push_back(f.path().Spawn(i == 0, kind));
    return balls;
}

}  // namespace

TEST(BallMotion, FollowersStayOneDiameterBehindAlongThePath) {
    LevelDefinition level = TestLevel({RandomWaveOf(25, 25), RandomWaveOf(20, 20)}, 0.9f);
    level.waves[1].delay = 1;
    ChainFixture f(level);
    int checked = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        f.Steps(1);
        for (Ball* s : f.Balls()) {
            Ball* l = s->leader();
            // A ball still waiting on the entry point has not been placed yet.
            if (!l || s->Position() == s->path().Waypoints()[0]) continue;
            ASSERT_NEAR(s->path().DistanceAlong(s->pathPoint(), l->pathPoint()), Ball::DIAMETER,
                        1e-4f)
                << "frame " << frame;
            ++checked;
        }
    }
    // The loop skips heads and waiting balls, so it could pass without comparing anything. This
    // floor requires more than five pairs a frame on average.
    EXPECT_GT(checked, 20000);
}

TEST(BallMotion, FollowerWaitsOnTheEntryUntilItsLeaderHasMovedADiameter) {
    ChainFixture f(TestLevel());
    auto balls = HandChain(f, 2);
    const Vec3 entry = f.path().path().Waypoints()[0];
    balls[0]->SetSpeedAtOnce(0.5f);
    f.Steps(1);
    EXPECT_EQ(balls[1]->Position(), entry);
    // The head has covered less than a diameter, which is why its follower still sits exactly on
    // the entry.
    EXPECT_LT(Along(*balls[0]), Ball::DIAMETER);
    f.RunFor(1.5f);
    EXPECT_NEAR(Along(*balls[0]) - Along(*balls[1]), Ball::DIAMETER, 0.02f);
}

TEST(BallMotion, HeadWithoutSpeedHoldsItsSegment) {
    // A wave still to come, and the segment clear of the entry for it: a stopped last part
    // may then wait to be pushed on.
    Wave later = ListedWave("1");
    // The delay is far longer than the 6 s the test runs, so the wave stays pending and never
    // enters.
    later.delay = 100;
    ChainFixture f(TestLevel({later}));
    auto balls = HandChain(f, 3);
    f.RunFor(5);
    // Checks that the setup worked: the last ball must have cleared the entry by the wave gap
    // before the stop means anything.
    ASSERT_GE(Vec3::Distance(f.path().path().Waypoints()[0], balls[2]->Position()),
              Chain::kWaveGap);
    for (Ball* b : balls)
        b->SetSpeedAtOnce(0);
    // A leftover easing target could bring the head back up to speed during the second that
    // follows.
    balls[0]->easingToSpeed.reset();
    std::vector<Vec3> before;
    for (Ball* b : balls)
        before.push_back(b->Position());
    f.RunFor(1);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_EQ(balls[i]->Position(), before[i]);
}

TEST(BallMotion, HeadRollingBackStopsOnTheFirstWaypoint) {
    ChainFixture f(TestLevel());
    Ball* head = f.path().Spawn(true, BallKind::Red);
    f.RunFor(6);
    // The head must be well past the first waypoints, so that rolling back crosses several
    // segments before it stops.
    ASSERT_GT(head->pathIndex, 2);
    head->easingToSpeed.reset();
    head->SetSpeedAtOnce(Ball::REVERSE_SPEED);
    head->SetDirection(-1);
    f.RunFor(3);
    const Vec3 first = f.path().path().Waypoints()[0];
    EXPECT_EQ(head->pathIndex, 0);
    EXPECT_EQ(head->Position(), first);
    f.RunFor(1);
    EXPECT_EQ(head->Position(), first) << "it rests there";
    EXPECT_EQ(head->status, BallStatus::Moving);
}

TEST(BallMotion, BallAtTheHoleIsRemovedAndCountedByKind) {
    struct Case {
        BallKind kind;
        int fallen;
    };
    // Stones and pushers do reach the hole and are removed, but they do not add to the fallen
    // count.
    for (const Case& c : std::vector<Case>{{BallKind::Green, 1},
                                           {BallKind::Hidden, 1},
                                           {BallKind::Stone, 0},
                                           {BallKind::Pusher, 0}}) {
        ChainFixture f(TestLevel({}, 3.0f));
        Ball* ball = f.path().Spawn(true, c.kind);
        Ref<Ball> ref = ball;
        bool fellIn = false;
        // The path's own callback is copied into the capture before it is replaced, and the new
        // one calls it at the end. Without that call the path would not hear of the removal, and
        // the wait for an empty list depends on it.
        ball->onDestroyed = [&fellIn, pathsCallback = ball->onDestroyed](Ball& s) {
            fellIn = s.reachedHole;
            pathsCallback(s);
        };
        ASSERT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 30));
        EXPECT_TRUE(fellIn);
        EXPECT_EQ(f.fallen, c.fallen) << static_cast<int>(c.kind);
        // The ball leaves the path's list first; its object is checked one step later.
        f.Steps(1);
        EXPECT_FALSE(ref) << "its object is gone";
    }
}

TEST(BallMotion, RemovedHeadHandsItsSpeedToTheRearPart) {
    ChainFixture f(TestLevel());
    auto balls = HandChain(f, 4);
    f.RunFor(2);
    balls[0]->SetSpeedAtOnce(1.25f);
    balls[0]->easingToSpeed.reset();
    balls[0]->Remove();
    EXPECT_TRUE(balls[1]->IsHead());
    // No step runs after Remove(), so the speed is handed over within the call itself, right down
    // to the last ball.
    EXPECT_FLOAT_EQ(balls[1]->speed, 1.25f);
    EXPECT_FLOAT_EQ(balls[3]->speed, 1.25f);
    EXPECT_EQ(f.path().balls.size(), 3u);
}

TEST(BallMotion, SpeedControl) {
    ChainFixture f(TestLevel());
    Ball* s = f.path().Spawn(true, BallKind::Red);
    f.Steps(1);
    // The end is a point on the engine's clock, not a duration, so the current time is added to
    // give 2 s of slow-down.
    f.path().slowDownEnd = static_cast<float>(f.engine().Time()) + 2;

    s->easingToSpeed = 0.5f;
    s->pushedToJoin = true;
    s->SetSpeed(3);
    EXPECT_FLOAT_EQ(s->speed, 3) << "a pushed head takes the value at once";
    s->pushedToJoin = false;

    s->easingToSpeed = 0.7f;
    // With a time of 0 the end value applies at once.
    s->EaseSpeed(2, 0.5f, 0);
    EXPECT_FLOAT_EQ(s->speed, 0.5f);
    EXPECT_TRUE(s->easingToSpeed.has_value()) << "no easing ran, so the target stays";

    s->SetSpeed(2);  // eases from 2 to 0.7 by the end of the slow-down
    f.RunFor(1);
    // Halfway through the 2 s the speed is the mean of 2 and 0.7, which is 1.35. The next 1.05 s
    // passes the end, where the speed lands on the target and the target is cleared.
    EXPECT_NEAR(s->speed, 1.35f, 0.05f);
    f.RunFor(1.05f);
    EXPECT_FLOAT_EQ(s->speed, 0.7f);
    EXPECT_FALSE(s->easingToSpeed.has_value());

    s->easingToSpeed = 0.5f;
    s->SetSpeed(2);
    s->SetSpeedAtOnce(1);  // stops the easing
    f.RunFor(0.5f);
    // Had the easing to 0.5 gone on, the speed would have left 1 within this half second.
    EXPECT_FLOAT_EQ(s->speed, 1);
}

TEST(BallMotion, HeadSpawnedAfterTheSlowDownEntersAtCruisingSpeed) {
    ChainFixture f(TestLevel({}, 0.6f));
    // After one second the clock is past an end of 0, so the head finds no slow-down to ease
    // through.
    f.path().slowDownEnd = 0;
    f.RunFor(1);
    Ball* s = f.path().Spawn(true, BallKind::Red);
    f.Steps(1);
    EXPECT_FLOAT_EQ(s->speed, 0.6f);
}

TEST(BallMotion, PathWalkAndDistances) {
    ChainFixture f(TestLevel());
    const Path& path = f.path().path();
    const auto& wp = path.Waypoints();
    // Less path than asked on either side.
    EXPECT_FALSE(path.Walk({wp[1], 1}, Toward::Entry, 5.0f).has_value());
    EXPECT_FALSE(path.Walk({wp[wp.size() - 2], static_cast<int>(wp.size()) - 2}, Toward::Hole, 5.0f)
                     .has_value());

    auto ahead = path.Walk({wp[0], 0}, Toward::Hole, 2.0f);
    ASSERT_TRUE(ahead.has_value());
    const int idx = ahead->segment;
    float walked = 0;
    for (int i = 0; i < idx; ++i)
        walked += Vec3::Distance(wp[i], wp[i + 1]);
    walked += Vec3::Distance(wp[idx], ahead->position);
    EXPECT_NEAR(walked, 2.0f, 1e-4f);

    auto balls = HandChain(f, 2);
    f.RunFor(2);
    EXPECT_NEAR(path.DistanceAlong(balls[1]->pathPoint(), balls[0]->pathPoint()), Ball::DIAMETER,
                1e-4f);
    EXPECT_LT(path.DistanceAlong(balls[0]->pathPoint(), balls[1]->pathPoint()), 0)
        << "the second lies behind";
    float total = 0;
    for (size_t i = 0; i + 1 < wp.size(); ++i)
        total += Vec3::Distance(wp[i], wp[i + 1]);
    // The remaining length counts from the start of the ball's segment. Taking the part inside the
    // segment off Along leaves the length before it, and the two add up to the whole path.
    EXPECT_NEAR(path.RemainingLength(balls[0]->pathIndex) + Along(*balls[0]) -
                    path.DistanceIntoSegment(balls[0]->pathPoint()),
                total, 1e-3f);
    // The front distance is that remaining length rounded to hundredths, so it changes only when
    // the ball enters another segment.
    EXPECT_FLOAT_EQ(f.path().FrontDistanceToHole(),
                    std::nearbyint(path.RemainingLength(balls[0]->pathIndex) * 100) / 100);
}

TEST(BallMotion, PushersBombsAndTimeBombsNeverRoll) {
    for (BallKind kind : {BallKind::Pusher, BallKind::Bomb, BallKind::TimeBomb, BallKind::Yellow}) {
        ChainFixture f(TestLevel());
        Ball* s = f.path().Spawn(true, kind);
        // A fixed direction is turned by the ball's roll before and after one second. Yellow is
        // the control: it must roll, which shows that the ball moved long enough for the others to
        // be judged.
        Vec3 faceBefore = s->roll().Apply({0, 0, -1});
        f.RunFor(1);
        Vec3 faceAfter = s->roll().Apply({0, 0, -1});
        bool rolled = Vec3::Distance(faceBefore, faceAfter) > 0.1f;
        EXPECT_EQ(rolled, kind == BallKind::Yellow) << static_cast<int>(kind);
    }
}

TEST(BallMotion, PauseFlagHoldsHeadsButNotTheGuideBall) {
    ChainFixture f(TestLevel({}, 0.5f));
    f.RunFor(0.6f);  // the guide ball is out
    Ball* s = f.path().Spawn(true, BallKind::Red);
    f.Steps(2);
    GuideBall* guide = f.engine().scene().FindComponent<GuideBall>();
    ASSERT_NE(guide, nullptr);
    f.run().fieldPaused = true;
    Vec3 ball = s->Position(), trace = guide->Position();
    f.Steps(10);
    EXPECT_EQ(s->Position(), ball);
    EXPECT_NE(guide->Position(), trace);
}

TEST(PathsComponent, SamplesTheFirstTwoNodeListsAndBecomesTheLevelsPaths) {
    LevelDefinition level = TestLevel();
    level.paths.push_back({{-5, -2.9f}, {5, -2.9f}});
    level.paths.push_back({{0, 0}, {1, 1}});
    ChainFixture f(level);
    LevelPaths* paths = f.state().paths.Get();
    ASSERT_NE(paths, nullptr);
    // Each list of n nodes gives 5 × (n + 2) waypoints, so the two-node list gives 5 × 4 = 20, and
    // its last waypoint lies exactly on its last node.
    EXPECT_EQ(paths->paths[0].Waypoints().size(), 5u * (level.paths[0].size() + 2));
    EXPECT_EQ(paths->paths[1].Waypoints().size(), 20u);
    EXPECT_EQ(paths->paths[1].Waypoints().back(), Vec3(5, -2.9f));
}
