#include <gtest/gtest.h>

#include <string>

#include "boss/firing/BossShotsWorld.h"
#include "boss/firing/PatrolHold.h"
#include "platform/SkeletonAnimation.h"
#include "shell/core/RunState.h"

namespace {

constexpr float kStep = 1.0f / 60;
// Shot times are read off whole steps, a routine starting on its first frame.
constexpr float kSlack = 3 * kStep;

FiringSpec Firing(FiringKind kind, float distance) {
    FiringSpec f;
    f.kind = kind;
    f.distance = distance;
    f.shot = Shot(ShotClass::Straight);
    return f;
}

// A patrol that walks the body right at its speed: what the laser stops and starts again.
class WalkRight : public Component, public PatrolHold {
public:
    float speed = 1;
    float PatrolSpeed() const override { return speed; }
    void SetPatrolSpeed(float s) override { speed = s; }
    void Update() override {
        if (RunState::Of(engine()).fieldPaused) return;
        object().SetPosition(object().Position() + Vec3(speed * kStep, 0, 0));
    }
};

}  // namespace

TEST(FiringRoutine, SingleShotRoutinesKeepTheirWaits) {
    const struct {
        FiringKind kind;
        float distance;
        float first, second, third;
    } cases[] = {
        // Nothing before the shot's half second, then the distance.
        {FiringKind::Plain, 1, 0.5f, 2.0f, 3.5f},
        // The distance, 0.4 s of aim, the distance again.
        {FiringKind::MainBarrel, 1, 1.4f, 3.8f, 6.2f},
        // The distance, no aim (one step), the distance.
        {FiringKind::Minion, 1, 1.0f + kStep, 3.0f + 2 * kStep, 5.0f + 3 * kStep},
        {FiringKind::MinionCentre, 0.5f, 0.5f + kStep, 1.5f + 2 * kStep, 2.5f + 3 * kStep},
        // Four seconds, then seven between shots, whatever the distance.
        {FiringKind::Sprite, 0, 4, 15, 26},
    };
    for (const auto& c : cases) {
        BossShotsWorld w;
        w.AddGun(Firing(c.kind, c.distance));
        w.Log(c.third + 0.5f);
        const std::string name = kFiringNames[static_cast<size_t>(c.kind)];
        ASSERT_EQ(w.shots.size(), 3u) << name;
        EXPECT_NEAR(w.shots[0].at, c.first, kSlack) << name;
        EXPECT_NEAR(w.shots[1].at, c.second, kSlack) << name;
        EXPECT_NEAR(w.shots[2].at, c.third, kSlack) << name;
    }
}

TEST(FiringRoutine, AimedLevelWithTheLauncherShootsFromTheRightHandSide) {
    BossShotsWorld w;
    Object& boss = w.Boss(0);
    boss.SetPosition({w.LauncherPoint().x, boss.Position().y});
    w.AddGun(Firing(FiringKind::Aimed, 2));
    w.Log(0.3f);
    EXPECT_EQ(boss.GetComponent<SkeletonAnimation>()->CurrentAnimation(1), "shootp");
    w.Log(0.3f);
    ASSERT_EQ(w.shots.size(), 1u);
    EXPECT_NEAR(w.shots[0].where.x, boss.Position().x + 0.5f, 1e-4);
    EXPECT_NEAR(w.shots[0].at, 0.5f, kSlack);
}

TEST(FiringRoutine, TwoSidedFiresBothSidesFromTheLeftAndOneShotFromTheRight) {
    for (float x : {-2.f, 2.f}) {
        BossShotsWorld w;
        Object& boss = w.Boss(0);
        boss.SetPosition({w.LauncherPoint().x + x, boss.Position().y});
        FiringSpec f = Firing(FiringKind::TwoSided, 1);
        f.shot.reset();
        f.leftShot = Shot(ShotClass::Straight);
        f.rightShot = Shot(ShotClass::Sprite);
        f.singleShot = Shot(ShotClass::Laser, "BallLaser");
        w.AddGun(f);
        // Three cycles from the left (3.2 s each), four from the right (2 s each).
        w.Log(x < 0 ? 9.7f : 8.1f);
        if (x < 0) {
            ASSERT_EQ(w.shots.size(), 6u);
            EXPECT_EQ(w.shots[0].kind, ShotClass::Straight);
            EXPECT_EQ(w.shots[1].kind, ShotClass::Sprite);
            EXPECT_NEAR(w.shots[1].at - w.shots[0].at, 2, kSlack);
        } else {
            ASSERT_EQ(w.shots.size(), 4u) << "one shot a cycle right of the launcher";
            for (const auto& s : w.shots)
                EXPECT_EQ(s.kind, ShotClass::Laser);
            EXPECT_NEAR(w.shots[0].at, 1, kSlack);
        }
    }
}

TEST(FiringRoutine, ABurstFiresThreeShotsWithTwoWaitsOfTheDistanceBetweenBursts) {
    BossShotsWorld w;
    FiringSpec f = Firing(FiringKind::Burst, 1);
    f.shot.reset();
    f.burstGaps = {0.2f, 0.3f, 0.4f};
    f.burstShots = {Shot(ShotClass::Straight), Shot(ShotClass::Sprite),
                    Shot(ShotClass::Laser, "BallLaser")};
    w.AddGun(f);
    w.Log(4.4f);
    ASSERT_EQ(w.shots.size(), 4u);
    EXPECT_NEAR(w.shots[0].at, 1.2f, kSlack);
    EXPECT_NEAR(w.shots[1].at, 1.5f, kSlack);
    EXPECT_NEAR(w.shots[2].at, 1.9f, kSlack);
    EXPECT_EQ(w.shots[2].kind, ShotClass::Laser);
    // The distance after the burst, the distance before the next, then its first gap.
    EXPECT_NEAR(w.shots[3].at, 1.9f + 1 + 1 + 0.2f, kSlack);
}

TEST(FiringRoutine, AMaxcountOfTwoGivesVolleyVolleyLaser) {
    BossShotsWorld w;
    FiringSpec f = Firing(FiringKind::LaserTopVolley, 0.5f);
    f.shot.reset();
    f.maxcount = 2;
    f.leftShot = Shot(ShotClass::Straight);
    f.rightShot = Shot(ShotClass::Straight);
    f.laserShot = Shot(ShotClass::Laser, "BallLaser");
    w.AddGun(f);
    // Volleys of 0.7 s + 2 × 0.5; the laser cycle 1.3 + 6 + 0.5.
    w.Log(2 * 1.7f + 7.8f + 2 * 1.7f + 1.5f);
    std::string order;
    for (const auto& s : w.shots)
        order += s.kind == ShotClass::Laser ? 'L' : 'v';
    EXPECT_EQ(order, "vvvvLvvvvL") << "two shots a volley: volley, volley, laser, again";
}

TEST(FiringRoutine, TheLaserStopsThePatrolAndItGoesOnFromWhereItStopped) {
    BossShotsWorld w;
    Object& boss = w.Boss(0);
    boss.SetPosition({-3, boss.Position().y});
    auto& patrol = boss.AddComponent<WalkRight>();
    FiringSpec f = Firing(FiringKind::LaserOnly, 1);
    f.shot.reset();
    f.laserShot = Shot(ShotClass::Laser, "BallLaser");
    w.AddGun(f);
    w.Log(0.5f);
    // maxcount 0: the laser comes at once, and the patrol stands still for it.
    EXPECT_EQ(patrol.speed, 0);
    const float stoppedAt = boss.Position().x;
    EXPECT_EQ(boss.GetComponent<SkeletonAnimation>()->CurrentAnimation(1), "caution");
    w.Log(1.2f);
    ASSERT_EQ(w.shots.size(), 1u);
    EXPECT_NEAR(w.shots[0].at, 1.3f, kSlack);
    EXPECT_FLOAT_EQ(boss.Position().x, stoppedAt) << "no step while the laser holds it";
    w.Log(0.6f);
    EXPECT_EQ(patrol.speed, 1) << "half a second after the laser the patrol walks again";
    // Walking since the restore at 1.8 s only, from where it stopped: no jump.
    EXPECT_NEAR(boss.Position().x, stoppedAt + 0.5f, 0.05f);
}

TEST(FiringRoutine, NoBossFiresWhileTheFieldIsPaused) {
    BossShotsWorld w;
    w.run().fieldPaused = true;
    w.AddGun(Firing(FiringKind::Plain, 0.5f));
    w.Log(6);
    EXPECT_TRUE(w.shots.empty()) << "a boss never fires at a paused launcher";
    w.run().fieldPaused = false;
    w.Log(0.6f);
    ASSERT_EQ(w.shots.size(), 1u);
    EXPECT_NEAR(w.shots[0].at, 6.5f, kSlack) << "its wait starts over from where it stood";
}
