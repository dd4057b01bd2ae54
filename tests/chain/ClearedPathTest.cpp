/*
 * Runs a headless level and checks when a path reports itself cleared, how often, and what becomes
 * of the balls still on it. Most scenarios build a fixture, hook the completion callback before
 * stepping on, wait for allWavesEntered and then count reports. The callback has to be hooked that
 * early because a report made while nobody listens would be missed. The last two tests spawn balls
 * directly instead of using waves, and look at the colour tally kept in the level's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chain/ChainFixture.h"

namespace {

struct Reports {
    int count = 0;
    size_t ballsLeft = 0;
};

// Records each completion report of the fixture's level.
void Watch(ChainFixture& f, Reports& r) {
    // The lambda holds a reference to r, so r must exist for as long as the fixture is stepped.
    // ballsLeft is overwritten by each report, while count shows whether there was more than one.
    f.events().pathCleared = [&r](Chain& path, Ball*) {
        ++r.count;
        r.ballsLeft = path.balls.size();
    };
}

}  // namespace

TEST(ClearedPath, IsReportedOnceWhenTheLastWaveHasRunOut) {
    ChainFixture f(TestLevel({ListedWave("1 2 3")}, 3.0f));
    Reports r;
    Watch(f, r);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
    EXPECT_EQ(r.count, 0);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    // The pusher is the one ball allowed to remain.
    EXPECT_EQ(r.ballsLeft, 1u);
    EXPECT_TRUE(f.path().isCompleted());
    // Four balls rolled in, but the closing pusher does not count as fallen.
    EXPECT_EQ(f.fallen, 3);
}

TEST(ClearedPath, StonesDoNotHoldThePathOpen) {
    Wave w = RandomWaveOf(4, 4);
    w.numStone = 3;  // positions 2, 3 and 4: head, three stones, pusher
    ChainFixture f(TestLevel({w}, 3.0f));
    Reports r;
    Watch(f, r);
    ASSERT_TRUE(f.RunUntil([&] { return r.count > 0; }, 60));
    // Five balls entered, the four of the wave and its pusher. The report comes when the head, the
    // only colour, has gone, which leaves four.
    EXPECT_EQ(r.ballsLeft, 4u) << "three stones and the pusher still rolling";
    ASSERT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(f.fallen, 1);
}

TEST(ClearedPath, WhatCanNeverScoreIsClearedAndHurriesIntoTheHoleWithoutCountingAsFallen) {
    // Each listed wave ends with its closing pusher. At this speed the balls would roll for a
    // minute.
    for (const char* wave : {"b", "b b", "b b b"}) {
        SCOPED_TRACE(wave);
        ChainFixture f(TestLevel({ListedWave(wave)}, 0.5f));
        Reports r;
        Watch(f, r);
        ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
        // A path holding only leftovers is reported no later than one step after the last wave has
        // entered.
        f.Steps(1);
        EXPECT_EQ(r.count, 1);
        // The leftovers rush towards the hole, yet the path answers with the far value instead of
        // their real distance.
        EXPECT_EQ(f.path().FrontDistanceToHole(), Chain::kFarFromHole) << "no warning";
        // Four seconds is far too short at the level's own speed, so this passes only if the
        // leftovers are sped up.
        EXPECT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 4));
        EXPECT_EQ(f.fallen, 0);
        EXPECT_EQ(r.count, 1);
    }
}

TEST(ClearedPath, ABallThatMayStillScoreHoldsThePathOpen) {
    // A colour ball, a hidden one, a ghost the player may shoot away, or three black balls
    // while a boss still loses lives to black groups.
    struct Case {
        const char* wave;
        // Copied into the level's blackGroupsLeft; zero stands for no boss waiting.
        int blackGroupsABossWaitsFor;
    };
    for (const Case& c : std::vector<Case>{{"1 b", 0}, {"b h", 0}, {"g b", 0}, {"b b b", 2}}) {
        SCOPED_TRACE(c.wave);
        ChainFixture f(TestLevel({ListedWave(c.wave)}, 0.5f));
        f.state().blackGroupsLeft = c.blackGroupsABossWaitsFor;
        Reports r;
        Watch(f, r);
        ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
        // Two seconds is many times the single step within which a path of mere leftovers is
        // reported, so a count of zero means the path is really held open.
        f.RunFor(2);
        EXPECT_EQ(r.count, 0);
        EXPECT_TRUE(f.path().HoldsScoringBalls());
    }
}

TEST(ClearedPath, BlackBallsLeftForABossHurryInOnceItHasNoLivesLeft) {
    ChainFixture f(TestLevel({ListedWave("b b b")}, 0.5f));
    f.state().blackGroupsLeft = 1;
    Reports r;
    Watch(f, r);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
    f.RunFor(1);
    // Shows that the boss was what held the report back, before that reason is taken away.
    ASSERT_EQ(r.count, 0);
    // The boss is beaten some other way; no ball has gone.
    f.state().blackGroupsLeft = 0;
    // Only a counter in the level state has changed, so the chain must look at it again while
    // stepping and not just when a ball leaves.
    f.Steps(1);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 4));
    EXPECT_EQ(f.fallen, 0);
}

TEST(ClearedPath, IsClearedWhenItsLastScoringBallGoesAndTheBonusRunsFromThere) {
    // A black ball, a red one and the closing pusher.
    ChainFixture f(TestLevel({ListedWave("b 1")}, 0.5f));
    Ball* cleared = nullptr;
    // Set directly instead of through Watch, because this test needs the ball that is passed
    // along.
    f.events().pathCleared = [&](Chain&, Ball* last) { cleared = last; };
    std::vector<double> resultHeldUntil;
    f.events().holdResultUntil = [&](double t) { resultHeldUntil.push_back(t); };
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
    f.RunFor(1);
    // The list gives black at 0, red at 1 and the pusher at 2.
    Ball* red = f.Balls()[1];
    ASSERT_EQ(red->type, BallKind::Red);
    red->Explode();
    // No step lies between the explosion and this check, so the report is made from within
    // Explode.
    EXPECT_EQ(cleared, red);
    EXPECT_TRUE(f.path().isCompleted());
    // The bonus run from the red ball and the rush of what is left; the result waits for both,
    // and not for long.
    ASSERT_EQ(resultHeldUntil.size(), 2u);
    for (double t : resultHeldUntil) {
        // The callback receives points in engine time, so the current time is subtracted to get
        // the remaining wait.
        EXPECT_LT(t - f.engine().Time(), 5.0);
    }
    EXPECT_TRUE(f.RunUntil([&] { return f.path().balls.empty(); }, 4));
    EXPECT_EQ(f.fallen, 0);
}

TEST(ClearedPath, PathAlreadyEmptyWhenSpawningEndsIsReported) {
    ChainFixture f(TestLevel());
    Reports r;
    Watch(f, r);
    // Without waves spawning ends about 3.5 seconds in, so four seconds takes in both that moment
    // and the report.
    f.RunFor(4);
    EXPECT_TRUE(f.path().allWavesEntered);
    EXPECT_EQ(r.count, 1);
}

TEST(ClearedPath, TallyFollowsSpawnsRemovalsAndKindChanges) {
    ChainFixture f(TestLevel());
    Chain& path = f.path();
    Ball* a = path.Spawn(true, BallKind::Yellow);
    Ball* b = path.Spawn(false, BallKind::Yellow);
    Ball* h = path.Spawn(false, BallKind::Hidden);
    path.Spawn(false, BallKind::Stone);
    // A hidden ball is counted under the colour it conceals, and that colour is drawn at random.
    // Yellow is therefore 2 from the two plain balls, or 3 if the hidden one conceals yellow too.
    EXPECT_EQ(f.state().colours.CountOf(BallKind::Yellow),
              2 + (h->hiddenColour == BallKind::Yellow ? 1 : 0));
    EXPECT_EQ(f.state().colours.CountOf(h->hiddenColour),
              (h->hiddenColour == BallKind::Yellow ? 3 : 1));
    f.state().colours.ChangeKind(*b, BallKind::Blue);
    EXPECT_EQ(f.state().colours.CountOf(BallKind::Blue),
              1 + (h->hiddenColour == BallKind::Blue ? 1 : 0));
    // Colour and count are read before the removal, so the check after it does not depend on h.
    // The count is taken after b turned blue, which may have changed the same entry.
    BallKind concealed = h->hiddenColour;
    int before = f.state().colours.CountOf(concealed);
    h->Remove();
    EXPECT_EQ(f.state().colours.CountOf(concealed), before - 1);
    a->Remove();
    // Four were spawned and two removed, leaving b and the stone; the stone is also held in the
    // path's separate list of stones.
    EXPECT_EQ(path.balls.size(), 2u);
    EXPECT_EQ(path.stones.size(), 1u);
}

TEST(ClearedPath, TwoLevelsAtOnceKeepTheirOwnBallsAndTallies) {
    // Both levels are alive together and the second is built last. If spawning went through one
    // shared current level, the balls of the first would land in the second.
    ChainFixture first(TestLevel());
    ChainFixture second(TestLevel());
    Ball* a = first.path().Spawn(true, BallKind::Yellow);
    first.path().Spawn(false, BallKind::Yellow);
    Ball* b = second.path().Spawn(true, BallKind::Blue);
    EXPECT_EQ(&a->scene(), &first.engine().scene()) << "made in the scene that asked for it";
    EXPECT_EQ(&b->scene(), &second.engine().scene());
    EXPECT_EQ(first.state().colours.CountOf(BallKind::Yellow), 2);
    EXPECT_EQ(first.state().colours.CountOf(BallKind::Blue), 0);
    EXPECT_EQ(second.state().colours.CountOf(BallKind::Yellow), 0);
    EXPECT_EQ(second.state().colours.CountOf(BallKind::Blue), 1);
}
