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
    f.events().pathCleared = [&r](Chain& path, Ball*) {
        ++r.count;
        r.ballsLeft = path.spheres.size();
    };
}

}  // namespace

TEST(ClearedPath, IsReportedOnceWhenTheLastWaveHasRunOut) {
    ChainFixture f(TestLevel({ListedWave("1 2 3")}, 3.0f));
    Reports r;
    Watch(f, r);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().allWavesEntered; }, 10));
    EXPECT_EQ(r.count, 0);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().spheres.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    // The pusher is the one ball allowed to remain.
    EXPECT_EQ(r.ballsLeft, 1u);
    EXPECT_TRUE(f.path().isCompleted());
    EXPECT_EQ(f.fallen, 3);
}

TEST(ClearedPath, StonesDoNotHoldThePathOpen) {
    Wave w = RandomWaveOf(4, 4);
    w.numStone = 3;  // positions 2, 3 and 4: head, three stones, pusher
    ChainFixture f(TestLevel({w}, 3.0f));
    Reports r;
    Watch(f, r);
    ASSERT_TRUE(f.RunUntil([&] { return r.count > 0; }, 60));
    EXPECT_EQ(r.ballsLeft, 4u) << "three stones and the pusher still rolling";
    ASSERT_TRUE(f.RunUntil([&] { return f.path().spheres.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(f.fallen, 1);
}

TEST(ClearedPath, PathAlreadyEmptyWhenSpawningEndsIsReported) {
    ChainFixture f(TestLevel());
    Reports r;
    Watch(f, r);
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
    EXPECT_EQ(f.state().colours.CountOf(BallKind::Yellow),
              2 + (h->hiddenColour == BallKind::Yellow ? 1 : 0));
    EXPECT_EQ(f.state().colours.CountOf(h->hiddenColour),
              (h->hiddenColour == BallKind::Yellow ? 3 : 1));
    f.state().colours.ChangeKind(*b, BallKind::Blue);
    EXPECT_EQ(f.state().colours.CountOf(BallKind::Blue),
              1 + (h->hiddenColour == BallKind::Blue ? 1 : 0));
    BallKind concealed = h->hiddenColour;
    int before = f.state().colours.CountOf(concealed);
    h->Remove();
    EXPECT_EQ(f.state().colours.CountOf(concealed), before - 1);
    a->Remove();
    EXPECT_EQ(path.spheres.size(), 2u);
    EXPECT_EQ(path.stones.size(), 1u);
}

TEST(ClearedPath, TwoLevelsAtOnceKeepTheirOwnBallsAndTallies) {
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
