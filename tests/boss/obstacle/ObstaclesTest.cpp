/*
 * Exercises the obstacles, their spawners and the warning at the hole on one shared fixture level,
 * mostly by running time to just before and just after an expected event. ObstacleWorld finds the
 * components in the scene, and tests then read their counters or change their setup while the
 * level runs. Objects that may be destroyed during a test are held through Ref, because a plain
 * reference would dangle. The hole tests differ: one calls the shade table without a world, and
 * another feeds distances straight to Measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boss/fight/BossWorld.h"
#include "boss/obstacle/BlinkingObstacle.h"
#include "boss/obstacle/HoleIndicator.h"
#include "boss/obstacle/HoleShade.h"
#include "boss/obstacle/Obstacle.h"
#include "boss/obstacle/ObstacleSpawner.h"
#include "boss/obstacle/PopUpSpawner.h"
#include "boss/obstacle/SlidingObstacle.h"
#include "boss/projectile/Projectile.h"
#include "chain/Chain.h"
#include "chain/level/LevelScope.h"
#include "platform/null/NullAudio.h"
#include "shell/core/RunState.h"

namespace {

// Fixture level 9: a golem, crates and barrels sliding right from (-5, 0.6) every 4 s, slabs
// rising from (3, -2.8), gunners popping up, a wall that blinks on at once, and the hole
// indicator.
constexpr int kObstacleLevel = 9;
constexpr float kStep = 1.f / 60.f;

// The helpers search the scene at each call, so they see what has been spawned or destroyed since
// the last one. The<T>() dereferences the result unchecked and so needs the level to hold a T.
struct ObstacleWorld : BossWorld {
    ObstacleWorld() : BossWorld(kObstacleLevel) {}

    template <class T>
    T& The() {
        return *engine().scene().FindComponent<T>();
    }
    ObstacleSpawner& Spawner(SpawnerKind kind) {
        for (ObstacleSpawner* s : engine().scene().FindComponents<ObstacleSpawner>()) {
            if (s->setup.kind == kind) return *s;
        }
        // Throwing makes a fixture without that kind fail here rather than through a bad reference
        // in the caller.
        throw std::runtime_error("no such spawner");
    }
    // The order is the scene's own. Callers take front() for the first obstacle a spawner made and
    // back() for the newest.
    std::vector<SlidingObstacle*> SlidersFrom(const ObstacleSpawner& from) {
        std::vector<SlidingObstacle*> out;
        for (SlidingObstacle* s : engine().scene().FindComponents<SlidingObstacle>()) {
            if (s->spawner.Get() == &from) out.push_back(s);
        }
        return out;
    }
    // Valid only while the wall exists. A test that breaks the wall must take a Ref first, since
    // the blinker's own reference is null afterwards.
    Object& Wall() { return *The<BlinkingObstacle>().wall.Get(); }
};

}  // namespace

TEST(ObstacleSpawner, SendsItsFirstObstacleAfterTheIntervalAndThenEveryTwoIntervals) {
    ObstacleWorld w;
    ObstacleSpawner& slider = w.Spawner(SpawnerKind::SlidingWithBombs);  // interval 2
    const struct {
        float at;
        int spawned;
    } marks[] = {{1.95f, 0}, {2.05f, 1}, {5.95f, 1}, {6.05f, 2}, {9.95f, 2}, {10.05f, 3}};
    float now = kStep;  // the fixture's first step
    for (const auto& m : marks) {
        // The marks are times since the level began, so each wait is the difference from the
        // previous mark. The first is 1.95 s less the step already run.
        w.RunFor(m.at - now);
        now = m.at;
        EXPECT_EQ(slider.spawned, m.spawned) << "at " << m.at << " s";
    }
    // Each one starts at the spawn point, unrotated, and has moved right since.
    auto obstacles = w.SlidersFrom(slider);
    ASSERT_FALSE(obstacles.empty());
    const Object& newest = obstacles.back()->object();
    EXPECT_NEAR(newest.Position().y, 0.6f, 1e-5f);
    // The newest obstacle is about 0.05 s old here. The tolerance is smaller than the expected
    // shift, so one that had not moved at all would fail.
    EXPECT_NEAR(newest.Position().x, -5.f + 0.05f, 0.03f);
    EXPECT_EQ(newest.Rotation(), 0);
    EXPECT_EQ(newest.tag, "vatcan");
}

TEST(SlidingObstacle, SlidesAtItsSpawnersSpeedAndLeavesPastTheLimit) {
    ObstacleWorld w;
    ObstacleSpawner& riser = w.Spawner(SpawnerKind::Rising);  // interval 3, speed 1.2, until 2
    ASSERT_TRUE(w.RunUntil([&] { return riser.spawned == 1; }, 4));
    SlidingObstacle& slab = *w.SlidersFrom(riser).front();
    const Vec3 start = slab.object().Position();
    w.RunFor(1);
    EXPECT_NEAR(slab.object().Position().y - start.y, 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(slab.object().Position().x, start.x) << "a riser goes straight up";
    // The spawner's speed is read every frame.
    riser.setup.speed = 3;
    w.RunFor(0.5f);
    // One second at 1.2 plus half a second at 3 makes 1.2 + 1.5 = 2.7.
    EXPECT_NEAR(slab.object().Position().y - start.y, 2.7f, 0.06f);
    // The slab is about to be removed, so from here on it is reached only through the Ref.
    Ref<Object> ref(slab.object());
    // From y ≈ -0.1 it passes 2 within another second.
    w.RunFor(0.8f);
    // Either outcome counts as gone: the reference has been cleared, or the object is still there
    // but marked as destroyed. From -0.1, 0.8 s at speed 3 leads to 2.3, past the limit of 2.
    EXPECT_TRUE(!ref.Get() || ref.Get()->IsDestroyed());
}

TEST(SlidingObstacle, OneMadePastItsLimitIsGoneOnItsFirstFrame) {
    ObstacleWorld w;
    ObstacleSpawner& slider = w.Spawner(SpawnerKind::SlidingWithBombs);
    // The spawn point is at x = -5, so an obstacle moving right is past -6 from the moment it is
    // made.
    slider.setup.until = -6;  // left of the spawn point
    ASSERT_TRUE(w.RunUntil([&] { return slider.spawned == 1; }, 3));
    w.engine().Step();
    w.engine().Step();
    EXPECT_TRUE(w.SlidersFrom(slider).empty());
}

TEST(ObstacleSpawner, MakesBarrelsAndCratesByTheLevelsRandom) {
    ObstacleWorld w;
    ObstacleSpawner& slider = w.Spawner(SpawnerKind::SlidingWithBombs);
    ObstacleSpawner& riser = w.Spawner(SpawnerKind::Rising);
    // The first is due at 2 s and the rest every 4 s, so the eighth comes at 2 + 7 × 4 = 30 s,
    // inside the 40 s allowed.
    w.RunUntil([&] { return slider.spawned == 8; }, 40);
    ASSERT_EQ(slider.spawned, 8);
    // The two bounds together demand a mix: at least one barrel and at least one crate among the
    // eight.
    EXPECT_GT(slider.bombs, 0);
    EXPECT_LT(slider.bombs, slider.spawned);
    EXPECT_EQ(riser.bombs, 0) << "only the bombs-and-crates kind makes barrels";
}

TEST(BlinkingObstacle, IsOffAtTheStartAndOnFromTheNextFrameWithNoWait) {
    ObstacleWorld w;  // hidden 0, shown 2; the fixture ran one step
    BlinkingObstacle& blinker = w.The<BlinkingObstacle>();
    EXPECT_FALSE(w.Wall().IsActiveSelf()) << "off when it starts";
    w.engine().Step();
    EXPECT_TRUE(w.Wall().IsActiveSelf()) << "a hidden time of 0 shows it on the next frame";
    EXPECT_EQ(blinker.shownCount, 1);
    int steps = 0;
    // The cap of 600 steps, ten seconds, ends the loop if the wall never switches off. The check
    // below then fails with 600 instead of 120, which is 2 s at 60 steps a second.
    while (w.Wall().IsActiveSelf() && steps < 600) {
        w.engine().Step();
        ++steps;
    }
    EXPECT_EQ(steps, 120) << "off after its 2 s";
    w.engine().Step();
    EXPECT_TRUE(w.Wall().IsActiveSelf()) << "and on again on the next frame";
    EXPECT_EQ(blinker.shownCount, 2);
}

TEST(Obstacles, AShotBallIsUsedUpOnAWallAndBreaksIt) {
    ObstacleWorld w;
    // The launcher holds its shots for the level's first seconds; then a moment the wall is on.
    ASSERT_TRUE(w.RunUntil(
        [&] {
            // All three must hold in the same frame: the shooter may fire, a ball is loaded, and
            // the wall is on to be hit.
            return w.shooter().canShoot && w.shooter().CurrentBall() && w.Wall().IsActiveSelf();
        },
        10));
    Ref<Object> wall(w.Wall());
    const size_t chain = w.level().chains[0]->balls.size();
    const int lives = w.Fight(0).lives;
    w.FireAt(wall.Get()->Position());
    ASSERT_TRUE(w.RunUntil([&] { return !wall.Get() || wall.Get()->IsDestroyed(); }, 1));
    // Lives and chain are compared only once play has settled, so late effects of the shot would
    // still be caught.
    EXPECT_TRUE(w.RunUntil([&] { return w.play().IsCalm(); }, 2));
    EXPECT_EQ(w.Fight(0).lives, lives) << "the shot never reached the boss behind the wall";
    EXPECT_LE(w.level().chains[0]->balls.size(), chain + 3) << "the shot did not join the chain";
    EXPECT_EQ(w.The<BlinkingObstacle>().wall.Get(), nullptr);
}

TEST(PopUpSpawner, ShowsAGunnerForItsIntervalAtOneOfItsPoints) {
    ObstacleWorld w;
    PopUpSpawner& pop = w.The<PopUpSpawner>();  // interval 1.5: up at 1.5 s, gone at 3
    // The fixture's own step adds 1/60 s, which puts this at about 1.47 s, still short of the
    // first gunner at 1.5 s.
    w.RunFor(1.45f);
    EXPECT_EQ(pop.spawned, 0);
    w.RunFor(0.1f);
    ASSERT_EQ(pop.spawned, 1);
    // The Ref stays on this first gunner, whatever the spawner's shown points to later.
    Ref<Object> gunner(*pop.shown.Get());
    const Vec3 at = gunner.Get()->Position();
    EXPECT_TRUE(std::any_of(pop.setup.points.begin(), pop.setup.points.end(),
                            [&](Vec3 p) { return Vec3::Distance(p, at) < 1e-5f; }));
    EXPECT_EQ(gunner.Get()->tag, "vatcan");
    w.RunFor(1.4f);  // 2.95 s
    EXPECT_TRUE(gunner.Get() && !gunner.Get()->IsDestroyed());
    w.RunFor(0.1f);
    EXPECT_TRUE(!gunner.Get() || gunner.Get()->IsDestroyed()) << "gone after its 1.5 s";
    w.RunFor(1.4f);  // 4.45 s
    EXPECT_EQ(pop.spawned, 1);
    w.RunFor(0.1f);
    EXPECT_EQ(pop.spawned, 2) << "the next one 3 s after the first";
}

TEST(Obstacles, EverythingStandsStillWhileTheFieldIsPaused) {
    ObstacleWorld w;
    ObstacleSpawner& slider = w.Spawner(SpawnerKind::SlidingWithBombs);
    ASSERT_TRUE(w.RunUntil([&] { return slider.spawned == 1; }, 3));
    w.engine().Step();
    SlidingObstacle& crate = *w.SlidersFrom(slider).front();
    const Vec3 at = crate.object().Position();
    const bool wallOn = w.Wall().IsActiveSelf();
    PopUpSpawner& pop = w.The<PopUpSpawner>();
    const int gunners = pop.spawned;
    w.run().fieldPaused = true;
    // Ten seconds is longer than the slider's 4 s, the gunners' 1.5 s and the wall's 2 s, so a
    // timer that kept running would show in at least one check.
    w.RunFor(10);
    EXPECT_EQ(slider.spawned, 1);
    EXPECT_EQ(pop.spawned, gunners);
    EXPECT_EQ(crate.object().Position().x, at.x);
    EXPECT_EQ(w.Wall().IsActiveSelf(), wallOn);
    w.run().fieldPaused = false;
    w.RunFor(0.5f);
    EXPECT_GT(crate.object().Position().x, at.x);
}

TEST(HoleShade, StepsDownTheTableAndSkipsFourAndNineteen) {
    // The rows sit on and beside the borders. A distance of 10 still gives 0 and 9.99 gives 1,
    // while exactly 8 already gives 5 and exactly 1 gives 20. Far distances stay at 0 and negative
    // ones at 20.
    const struct {
        float d;
        int shade;
    } rows[] = {{1000, 0},   {10, 0},   {9.99f, 1}, {9.5f, 2}, {9, 3},  {8.01f, 3},
                {8, 5},      {7.5f, 6}, {5, 11},    {3, 15},   {2, 17}, {1.5f, 18},
                {1.01f, 18}, {1, 20},   {0, 20},    {-3, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(HoleShade::For(r.d), r.shade) << "d = " << r.d;
    }
    // The sweep in steps of 0.01 covers the distances between the rows, so a skipped shade cannot
    // turn up there unnoticed.
    for (float d = -1; d < 11; d += 0.01f) {
        const int s = HoleShade::For(d);
        EXPECT_NE(s, 4);
        EXPECT_NE(s, 19);
        EXPECT_LT(s, HoleShade::kCount);
    }
}

TEST(HoleIndicator, AFallFromTenToOneMakesTwoSmokesAndOneSoundAndBothGoWhenTheChainBacksOff) {
    ObstacleWorld w;
    HoleIndicator& hole = w.The<HoleIndicator>();
    // Measure is called by hand with no engine step in between, so the real chain's distance does
    // not mix with these values.
    hole.Measure(10);
    EXPECT_EQ(hole.shade, 0);
    EXPECT_TRUE(hole.smokes.empty());
    hole.Measure(1);
    EXPECT_EQ(hole.shade, 20);
    EXPECT_EQ(hole.warnings, 1);
    ASSERT_EQ(hole.smokes.size(), 2u);
    // This copy of the references outlasts the indicator's own list, which changes when the chain
    // backs off.
    std::vector<Ref<Object>> puffs = hole.smokes;
    const Vec3 expected = hole.object().Position() + HoleIndicator::kSmokeOffset;
    EXPECT_LT(Vec3::Distance(puffs[0].Get()->Position(), expected), 1e-5f);
    hole.Measure(0.5f);
    EXPECT_EQ(hole.warnings, 1) << "no second warning while the smoke is up";
    EXPECT_EQ(hole.smokes.size(), 2u);
    hole.Measure(9);
    EXPECT_EQ(hole.shade, 3);
    w.engine().Step();
    for (auto& p : puffs) {
        EXPECT_TRUE(!p.Get() || p.Get()->IsDestroyed()) << "every puff goes, the first one too";
    }
    // Backing off to 9 ended the first warning, so coming down to 8.5 counts as a new one. At this
    // distance it brings a single puff, against two at 1.
    hole.Measure(8.5f);
    EXPECT_EQ(hole.warnings, 2);
    EXPECT_EQ(hole.smokes.size(), 1u) << "one puff above 2.5";
}

TEST(HoleIndicator, FollowsItsOwnPathsLeadingBall) {
    ObstacleWorld w;
    HoleIndicator& hole = w.The<HoleIndicator>();
    w.RunFor(2);
    const Chain& chain = *w.level().chains[0];
    EXPECT_FLOAT_EQ(hole.distance, chain.FrontDistanceToHole());
    EXPECT_EQ(hole.shade, HoleShade::For(chain.FrontDistanceToHole()));
    EXPECT_LT(Vec3::Distance(hole.object().Position(), chain.path().Hole()), 1e-5f);
}

TEST(PopUpSpawner, AGunnerFiresFromWhereItStandsAndItsGunGoesWithIt) {
    ObstacleWorld w;
    PopUpSpawner& pop = w.The<PopUpSpawner>();  // its gunner fires every 2 × 0.5 s
    ASSERT_TRUE(w.RunUntil([&] { return pop.spawned == 1; }, 2));
    Ref<Object> gunner(*pop.shown.Get());
    const Vec3 at = gunner.Get()->Position();
    auto shots = [&] { return w.engine().scene().FindComponents<Projectile>(); };
    EXPECT_TRUE(shots().empty());
    ASSERT_TRUE(w.RunUntil([&] { return !shots().empty(); }, 0.6f)) << "no shot in 0.6 s";
    // The search ends on the first frame with a projectile, so the shot is still close to its
    // starting point.
    EXPECT_LT(Vec3::Distance(shots().front()->object().Position(), at), 0.2f);
    // Once the gunner has gone, it fires no more.
    ASSERT_TRUE(w.RunUntil([&] { return !gunner.Get() || gunner.Get()->IsDestroyed(); }, 2));
    // 1.4 s is longer than the gun's 1 s period, so a gun left behind would fire again. It also
    // ends before the next gunner is due, 1.5 s after this one goes.
    w.RunFor(1.4f);
    for (const Projectile* p : shots()) {
        // Shots fired earlier may still be flying, so the test looks for one near the old spot,
        // not for an empty scene.
        EXPECT_GT(Vec3::Distance(p->object().Position(), at), 0.2f) << "a new shot after it left";
    }
}
