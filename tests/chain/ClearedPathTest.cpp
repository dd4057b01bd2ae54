#include <gtest/gtest.h>

#include <vector>

#include "chain/ChainFixture.h"

namespace {

struct Reports {
    int count = 0;
    size_t ballsLeft = 0;
};

// Records each completion report (the fixture's hooks are reset when it goes).
void Watch(Reports& r) {
    ChainHooks::onCompletePath = [&r](SphereController& path, Sphere*) {
        ++r.count;
        r.ballsLeft = path.spheres.size();
    };
}

}  // namespace

TEST(ClearedPath, IsReportedOnceWhenTheLastWaveHasRunOut) {
    ChainFixture f(TestLevel({ListedWave("1 2 3")}, 3.0f));
    Reports r;
    Watch(r);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().completeSpawning; }, 10));
    EXPECT_EQ(r.count, 0);
    ASSERT_TRUE(f.RunUntil([&] { return f.path().spheres.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    // The pusher is the one ball allowed to remain.
    EXPECT_EQ(r.ballsLeft, 1u);
    EXPECT_TRUE(f.path().isCompleted());
    EXPECT_EQ(f.fallen, 3);
}

TEST(ClearedPath, StonesDoNotHoldThePathOpen) {
    Attack w = RandomWaveOf(4, 4);
    w.numStone = 3;  // positions 2, 3 and 4: head, three stones, pusher
    ChainFixture f(TestLevel({w}, 3.0f));
    Reports r;
    Watch(r);
    ASSERT_TRUE(f.RunUntil([&] { return r.count > 0; }, 60));
    EXPECT_EQ(r.ballsLeft, 4u) << "three stones and the pusher still rolling";
    ASSERT_TRUE(f.RunUntil([&] { return f.path().spheres.empty(); }, 60));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(f.fallen, 1);
}

TEST(ClearedPath, PathAlreadyEmptyWhenSpawningEndsIsReported) {
    ChainFixture f(TestLevel());
    Reports r;
    Watch(r);
    f.RunFor(4);
    EXPECT_TRUE(f.path().completeSpawning);
    EXPECT_EQ(r.count, 1);
}

TEST(ClearedPath, TallyFollowsSpawnsRemovalsAndKindChanges) {
    ChainFixture f(TestLevel());
    SphereController& path = f.path();
    Sphere* a = path.Spawn(true, SphereKind::Sphere2);
    Sphere* b = path.Spawn(false, SphereKind::Sphere2);
    Sphere* h = path.Spawn(false, SphereKind::Hidden);
    path.Spawn(false, SphereKind::Stone);
    EXPECT_EQ(SphereController::CountOfType(SphereKind::Sphere2),
              2 + (h->hiddenType == SphereKind::Sphere2 ? 1 : 0));
    EXPECT_EQ(SphereController::CountOfType(h->hiddenType),
              (h->hiddenType == SphereKind::Sphere2 ? 3 : 1));
    SphereController::ChangeSphereType(*b, SphereKind::Sphere4);
    EXPECT_EQ(SphereController::CountOfType(SphereKind::Sphere4),
              1 + (h->hiddenType == SphereKind::Sphere4 ? 1 : 0));
    SphereKind concealed = h->hiddenType;
    int before = SphereController::CountOfType(concealed);
    h->MyDestroy();
    EXPECT_EQ(SphereController::CountOfType(concealed), before - 1);
    a->MyDestroy();
    EXPECT_EQ(path.spheres.size(), 2u);
    EXPECT_EQ(path.listStones.size(), 1u);
}
