/*
 * Runs fights on numbered fixture levels and checks where a boss stands, when it fires and what
 * the body, rig, health bar and bot's view report about it. Each test builds a BossWorld, takes a
 * motion component off boss 0 and moves simulated time on with RunFor, RunUntil or single engine
 * steps. The waits in a test add up, so changing one shifts the moment of the checks after it.
 * Tests that look at shots first hand the motion to Record, which swaps its fire callback for one
 * that notes each shot in a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boss/body/BossBody.h"
#include "boss/body/BossRig.h"
#include "boss/fight/BossWorld.h"
#include "boss/fight/FillBar.h"
#include "boss/motion/Patrol.h"
#include "boss/motion/StoppingPatrol.h"
#include "boss/motion/TransformationCycle.h"
#include "platform/SkeletonAnimation.h"
#include "play/level/BattleView.h"

namespace {

// The tolerance is an absolute distance of 0.0001 units, so it absorbs float rounding but not a
// step of real movement.
bool Near(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b) < 1e-4f;
}

struct Shot {
    MotionShot which;
    Vec3 at;
};

// The list is a function-local static, which lets the lambda use it without a capture and keeps
// the returned reference valid after the call. There is one list per Motion type, so a second call
// for the same type empties the list that an earlier reference still sees.
template <class Motion>
std::vector<Shot>& Record(Motion& motion) {
    static std::vector<Shot> shots;
    shots.clear();
    motion.fire = [](MotionShot which, Vec3 at, float) { shots.push_back({which, at}); };
    return shots;
}

}  // namespace

TEST(TransformationCycle, FiresItsShotsThenVanishesAndReappearsAtTheNextWaypointInTurn) {
    BossWorld w(13);
    auto& cycle = *w.Boss(0).GetComponent<TransformationCycle>();
    auto& body = *w.Boss(0).GetComponent<BossBody>();
    FillBar& bar = *w.engine().scene().FindComponent<FillBar>();
    std::vector<Shot>& shots = Record(cycle);
    // The fourth point repeats the first, so the last visit proves that the cycle wraps round.
    const Vec3 points[] = {{-2, 1.1f}, {0, 1.4f}, {2, 1.1f}, {-2, 1.1f}};
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Near(w.Boss(0).Position(), points[visit]));
        ASSERT_TRUE(w.RunUntil([&] { return cycle.Away(); }, 10));
        // Three shots on this visit, all from here; not one more before it goes.
        ASSERT_EQ(shots.size(), 3u * (visit + 1));
        // The list keeps growing over the visits (3, 6, 9, 12), so the last three entries are this
        // visit's. The assertion above also keeps the unsigned subtraction from wrapping.
        for (size_t i = shots.size() - 3; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].which, MotionShot::Shot);
            // Left of the launcher, so its aimed shot leaves on that side (+0.5).
            const float side = points[visit].x < 0 ? 0.5f : -0.5f;
            EXPECT_TRUE(Near(shots[i].at, points[visit] + Vec3(side, 0, 0)));
        }
        // Away: not hittable, not in the bot's view, no bar; drawn invisible once vanished.
        w.engine().Step();
        EXPECT_FALSE(body.Hittable());
        EXPECT_FALSE(bar.Visible());
        BattleView view;
        w.Battle().Describe(view);
        EXPECT_TRUE(view.targets.empty());
        ASSERT_TRUE(w.RunUntil([&] { return !cycle.Away(); }, 5));
        w.engine().Step();
        EXPECT_TRUE(body.Hittable());
        EXPECT_TRUE(bar.Visible());
    }
    EXPECT_EQ(w.level().status, LevelPlay::Status::Playing);
}

TEST(TransformationCycle, ItsVanishLeavesNothingDrawn) {
    BossWorld w(13);
    auto& cycle = *w.Boss(0).GetComponent<TransformationCycle>();
    const BossRig& rig = *w.Boss(0).GetComponent<BossRig>();
    ASSERT_TRUE(w.RunUntil([&] { return cycle.Away(); }, 10));
    // Being away and having vanished are separate states, so the tint is read only after the
    // second one is reached.
    ASSERT_TRUE(w.RunUntil([&] { return rig.Vanished(); }, 2));
    for (const PlacedPart& p : rig.Placed())
        EXPECT_EQ(p.tint.a, 0);
}

TEST(StoppingPatrol, StopsFiresRestsAndTurnsAsItsKindSays) {
    // The aim is the time from stopping to the shot, the rest is the time from the shot to moving
    // off, and the offset leads from the boss to where the shot starts.
    const struct {
        int level;
        float aim;
        float rest;
        const char* animation;
        int track;
        Vec3 offset;
    } cases[] = {
        {14, 0.6f, 1.0f, "shoot", 0, {-0.5f, 0.5f, -5}},
        {11, 0.3f, 1.5f, "shoot", 1, {-0.2f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BossWorld w(c.level);
        auto& patrol = *w.Boss(0).GetComponent<StoppingPatrol>();
        std::vector<Shot>& shots = Record(patrol);
        const Vec3 a{-2, 1.1f}, b{2, 1.1f};
        // It starts on a waypoint, so it stops there first.
        EXPECT_EQ(w.Boss(0).GetComponent<SkeletonAnimation>()->CurrentAnimation(c.track), "shoot");
        EXPECT_EQ(patrol.speed, 0) << "held while it stops";
        // The waits bracket each deadline. With an aim of 0.6 and a rest of 1.0 the checks fall at
        // 0.55 and 0.65 s around the shot, then at 1.5 and 1.7 s around the departure at 1.6 s.
        w.RunFor(c.aim - 0.05f);
        EXPECT_TRUE(shots.empty());
        w.RunFor(0.1f);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(Near(shots[0].at, a + c.offset));
        w.RunFor(c.rest - 0.15f);
        EXPECT_TRUE(Near(w.Boss(0).Position(), a)) << "still resting";
        w.RunFor(0.2f);
        EXPECT_GT(w.Boss(0).Position().x, a.x) << "on its way";
        EXPECT_TRUE(Near(patrol.heading, b));
        EXPECT_EQ(patrol.speed, 2);
        // Speed 2 over 4 units: there in 2 s, and it stops and fires again.
        ASSERT_TRUE(w.RunUntil([&] { return shots.size() == 2; }, 2 + c.aim + 0.1f));
        EXPECT_TRUE(Near(shots[1].at, b + c.offset));
        ASSERT_TRUE(
            w.RunUntil([&] { return w.Boss(0).Position().x < b.x - 0.01f; }, c.rest + 0.1f));
        EXPECT_TRUE(Near(patrol.heading, a)) << "turned back";
    }
}

TEST(Patrol, HeldAtSpeedZeroItStaysAndResumesWhereItStopped) {
    BossWorld w(12);
    auto& patrol = *w.Boss(0).GetComponent<Patrol>();
    w.RunFor(1);
    const Vec3 stopped = w.Boss(0).Position();
    // One second at speed 1 from x = -2 gives -1.
    EXPECT_NEAR(stopped.x, -1, 0.05f);
    patrol.Hold();
    EXPECT_EQ(patrol.speed, 0);
    w.RunFor(2);
    EXPECT_TRUE(Near(w.Boss(0).Position(), stopped));
    EXPECT_NEAR(w.Boss(0).GetComponent<BossBody>()->Velocity().x, 0, 1e-4f);
    patrol.Resume();
    EXPECT_EQ(patrol.speed, 1);
    w.RunFor(0.5f);
    EXPECT_NEAR(w.Boss(0).Position().x, stopped.x + 0.5f, 0.05f);
    EXPECT_TRUE(Near(patrol.heading, {2, 1.1f}));
    // On at B it turns round, and the bot sees it move.
    w.RunFor(3);
    // From about x = -0.5 the turn at 2 takes 2.5 s at speed 1, so 3 s leaves the boss half a
    // second into its way back.
    EXPECT_TRUE(Near(patrol.heading, {-2, 1.1f}));
    EXPECT_LT(w.Boss(0).GetComponent<BossBody>()->Velocity().x, 0);
}

// Level with the launcher counts as right of it: "shootp", fired to the left.
TEST(TransformationCycle, AnAimedBossLevelWithTheLauncherFiresFromItsRight) {
    BossWorld w(15);
    auto& cycle = *w.Boss(0).GetComponent<TransformationCycle>();
    std::vector<Shot>& shots = Record(cycle);
    auto& body = *w.Boss(0).GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(w.RunUntil([&] { return body.CurrentAnimation(1) == "shootp"; }, 3));
    ASSERT_TRUE(w.RunUntil([&] { return !shots.empty(); }, 1));
    EXPECT_TRUE(Near(shots[0].at, Vec3(-0.5f, 1.1f, 0)));
}

TEST(TransformationCycle, ItsGuardSendsABeatenBossBehindTheFieldAndStops) {
    BossWorld w(13);
    auto& cycle = *w.Boss(0).GetComponent<TransformationCycle>();
    std::vector<Shot>& shots = Record(cycle);
    ASSERT_TRUE(w.RunUntil([&] { return cycle.Away(); }, 10));
    // Into its reappearance: the guard looks when the reappearance is over.
    w.RunFor(1.5f);
    // The lives are set directly, so no hit is needed during the reappearance, and the next 0.6 s
    // carries the cycle past its end.
    w.Fight(0).lives = -1;
    w.RunFor(0.6f);
    EXPECT_FLOAT_EQ(w.Boss(0).Position().z, TransformationCycle::kBehindTheField);
    EXPECT_TRUE(w.Boss(0).GetComponent<BossRig>()->hidden);
    EXPECT_FALSE(w.Boss(0).GetComponent<BossBody>()->Hittable());
    const size_t fired = shots.size();
    w.RunFor(1);
    EXPECT_EQ(shots.size(), fired) << "the cycle has ended";
}
