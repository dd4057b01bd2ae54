/*
 * Flies single projectiles through a live boss level and checks how they move, when they end and
 * what they hit. Launch builds the context a firer would supply and returns a Flight; Follow steps
 * the engine and records positions, so the tests can judge the path after the shot itself has
 * gone. Launch reads the launcher's point once, so a test that wants another aim moves the
 * launcher first, while the homing test moves it in mid-flight. Each case gets a world of its own,
 * so no shot, ball or effect carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boss/firing/BossShotsWorld.h"
#include "boss/projectile/LauncherHitEffect.h"
#include "boss/projectile/ProjectileTags.h"
#include "chain/Chain.h"
#include "chain/level/LevelScope.h"
#include "platform/Collider.h"

namespace {

struct Flight {
    Ref<Object> shot;
    std::vector<Vec3> path;  // where it was after each step while it flew
    // The reference is tested first, because the shot may already be removed. A hidden shot counts
    // as gone too, since it is hidden a step before its removal.
    bool Gone() const { return !shot.Get() || shot->IsDestroyed() || !shot->ActiveInHierarchy(); }
};

Flight Launch(BossShotsWorld& w, const ShotSpec& setup, Vec3 at, float firerY = 1.1f) {
    ShotContext context;
    // The firer shares the shot's x but has its own height, so a shot may start elsewhere than at
    // firerY, as the straight one at y = 0 does.
    context.firer = {at.x, firerY, 0};
    context.launcher = w.LauncherPoint();
    return {&Projectile::Launch(w.engine().scene(), setup, at, context), {}};
}

// Steps until the shot has gone or `seconds` have passed.
void Follow(BossShotsWorld& w, Flight& f, float seconds) {
    // The check before each step stops the record once the shot has gone. The path only grows, so
    // a second call on the same flight continues it.
    for (int i = 0; i < GameTime::StepsFor(seconds) && !f.Gone(); ++i) {
        w.engine().Step();
        // A shot that ends is hidden at once and removed on the next step: its last place
        // still counts.
        if (f.shot.Get() && !f.shot->IsDestroyed()) f.path.push_back(f.shot->Position());
    }
}

void PutLauncherAt(BossShotsWorld& w, Vec3 at) {
    TouchArea::In(w.engine().scene())->object().SetPosition(at);
}

void RemoveEveryBall(BossShotsWorld& w) {
    for (Chain* chain : w.effects().Chains()) {
        for (const Ref<Ball>& ball : chain->balls) {
            if (Ball* b = ball.Get()) w.engine().scene().Destroy(b->object());
        }
    }
    // This step carries the removals out, so callers find no ball positions left.
    w.engine().Step();
}

}  // namespace

TEST(Projectile, AStraightShotFliesAtTwoUnitsASecondAndEndsOnArrival) {
    BossShotsWorld w;
    PutLauncherAt(w, {0.5f, -4});
    Flight f = Launch(w, Shot(ShotClass::Straight), {0.5f, 0, 0});
    Follow(w, f, 1);
    ASSERT_FALSE(f.Gone());
    EXPECT_NEAR(f.shot->Position().y, -2, 1e-3) << "2 units a second";
    Follow(w, f, 1.1f);
    EXPECT_TRUE(f.Gone());
    // Four units at 2 a second take 2 seconds, or 120 steps at 60 a second. The two calls allow
    // about 126, so the upper bound does catch a late end.
    ASSERT_GE(f.path.size(), 118u);
    EXPECT_LE(f.path.size(), 121u);
    EXPECT_EQ(f.path.back().y, w.LauncherPoint().y) << "it lands exactly on the point as it ends";
}

TEST(Projectile, ACurveBendsLeftAboveHalfWayAndBackBelowItAndMissesPastMinusFive) {
    {
        BossShotsWorld w;
        const Vec3 launcher = w.LauncherPoint();
        Flight f = Launch(w, Shot(ShotClass::CurveRight, "Ball", 3), {launcher.x, 1.1f, 0});
        Follow(w, f, 4);
        ASSERT_TRUE(f.Gone()) << "it arrives";
        const float turnHeight = (1.1f + launcher.y) / 2;
        auto leftmost = std::min_element(f.path.begin(), f.path.end(),
                                         [](Vec3 a, Vec3 b) { return a.x < b.x; });
        EXPECT_LT(leftmost->x, launcher.x - 0.3f) << "bent left";
        EXPECT_LT(leftmost->y, turnHeight + 0.3f) << "furthest left about half-way down";
        EXPECT_GT(f.path.back().x, leftmost->x + 0.5f) << "and bends back right below it";
    }
    {
        BossShotsWorld w;
        Flight f = Launch(w, Shot(ShotClass::CurveRight, "Ball", 0.5f), {-3, 1.1f, 0});
        Follow(w, f, 8);
        ASSERT_TRUE(f.Gone());
        EXPECT_GT(f.path.back().y, w.LauncherPoint().y) << "it never came down";
        EXPECT_LT(f.path.back().x, -5) << "it ends the step it crosses x = -5";
        // One step earlier the shot was still inside the limit, which with the check above pins
        // its end to the crossing step.
        EXPECT_GE(f.path[f.path.size() - 2].x, -5);
    }
}

TEST(Projectile, ASwervingShotTurnsFasterAndFaster) {
    BossShotsWorld w;
    ShotSpec skull = Shot(ShotClass::SwerveLeft, "Ball", 0.2f);
    Flight f = Launch(w, skull, {0, 1.1f, 0});
    w.engine().Step();
    auto& p = *f.shot->GetComponent<Projectile>();
    // Starting at 1 counts the step already taken above: 120 in all, or 2 seconds, so 3 + 3 * 2 =
    // 9.
    for (int i = 1; i < 120; ++i)
        w.engine().Step();
    ASSERT_FALSE(f.Gone());
    EXPECT_NEAR(p.dampingStart, 9, 1e-3) << "3 + 3 a second for 2 seconds";
}

TEST(Projectile, AHomingShotFollowsTheLauncherAndNoShotOutlivesItsCap) {
    {
        BossShotsWorld w;
        Flight f = Launch(w, Shot(ShotClass::Homing, "BallThuong", 3), {0, 1.1f, 0});
        Follow(w, f, 0.2f);
        const Vec3 moved = w.LauncherPoint() + Vec3(1.5f, 0, 0);
        PutLauncherAt(w, moved);
        Follow(w, f, 3);
        ASSERT_TRUE(f.Gone());
        EXPECT_EQ(f.path.back().x, moved.x);
        EXPECT_EQ(f.path.back().y, moved.y);
    }
    {
        // The launcher's point drops below where the shot set out for: it never comes level
        // with its start height again, and its lifetime ends it.
        BossShotsWorld w;
        Flight f = Launch(w, Shot(ShotClass::Homing, "BallThuong", 3), {0, 1.1f, 0});
        Follow(w, f, 0.2f);
        PutLauncherAt(w, w.LauncherPoint() + Vec3(0, -0.5f, 0));
        // 0.2 + 11 = 11.2 seconds flown, still short of the 12-second cap; the next second makes
        // it 12.2.
        Follow(w, f, 11);
        EXPECT_FALSE(f.Gone());
        Follow(w, f, 1);
        EXPECT_TRUE(f.Gone()) << "12 seconds at most";
    }
}

TEST(Projectile, AChainSeekerGoesForABallAndRemovesItselfWhenThereIsNone) {
    {
        BossShotsWorld w;
        ASSERT_TRUE(w.RunUntil([&] { return w.effects().BallPositions().size() >= 6; }, 20));
        const std::vector<Vec3> balls = w.effects().BallPositions();
        ASSERT_GE(balls.size(), 2u);
        Flight f = Launch(w, Shot(ShotClass::ChainSlider, "Bullet"), {0, 1.1f, 0});
        w.engine().Step();
        // The balls may have rolled on during this step, so the target is matched to their earlier
        // positions within 0.1 rather than exactly.
        const Vec3 t = f.shot->GetComponent<Projectile>()->target;
        EXPECT_TRUE(std::any_of(balls.begin(), balls.end(),
                                [&](Vec3 b) { return Vec3::Distance(b, t) < 0.1f; }));
    }
    for (ShotClass kind : {ShotClass::ChainSeeker, ShotClass::ChainSlider}) {
        BossShotsWorld w;
        RemoveEveryBall(w);
        ASSERT_TRUE(w.effects().BallPositions().empty());
        Flight f = Launch(w, Shot(kind, "Bullet"), {0, 1.1f, 0});
        w.engine().Step();
        EXPECT_TRUE(f.Gone()) << "no ball to seek: gone at once";
    }
}

TEST(Projectile, StrikingTheLauncherEndsTheShotAndShowsTheHitFaceByClass) {
    const struct {
        ShotClass kind;
        bool face;
    } cases[] = {{ShotClass::Straight, false}, {ShotClass::Sprite, true}, {ShotClass::Laser, true}};
    for (const auto& c : cases) {
        BossShotsWorld w;
        // The launcher's body on a boss level: a "Cannon" trigger on its touch area.
        Object& touch = TouchArea::In(w.engine().scene())->object();
        touch.tag = "Cannon";
        touch.collider = Collider::MakeSphere(0.55f);
        const Vec3 l = w.LauncherPoint();
        Flight f = Launch(w, Shot(c.kind, c.kind == ShotClass::Laser ? "BallLaser" : "Ball"),
                          l + Vec3(0, 3, 0));
        Follow(w, f, 3);
        ASSERT_TRUE(f.Gone());
        // An arriving shot ends exactly on the launcher's point, at l.y; ending more than 0.3
        // above it shows that the 0.55 sphere stopped it first.
        EXPECT_GT(f.path.back().y, l.y + 0.3f) << "it ends at the body's edge, before arriving";
        EXPECT_EQ(w.engine().scene().FindComponent<LauncherHitEffect>() != nullptr, c.face)
            << kShotClassNames[static_cast<size_t>(c.kind)];
    }
}

TEST(Projectile, AShotBallBreaksTheShotsItsTagLetsItAndNoOthers) {
    for (const ProjectileTag& row : kProjectileTags) {
        BossShotsWorld w;
        // Past the launcher's start-up block.
        w.RunFor(3.1f);
        const Vec3 l = w.LauncherPoint();
        // At 2 units a second the shot drops 1 unit in the half second followed below, with 1.4
        // still to go. It can't arrive by itself in that time, so if it has gone, the ball broke
        // it.
        Flight f = Launch(w, Shot(ShotClass::Straight, row.tag), {l.x, l.y + 2.4f, 0});
        w.FireAt({l.x, l.y + 2.4f});
        Follow(w, f, 0.5f);
        EXPECT_EQ(f.Gone(), row.shotDown) << row.tag;
        if (row.shotDown) {
            EXPECT_EQ(std::count(w.play().states.begin(), w.play().states.end(),
                                 PlayState::State::Flying),
                      0)
                << row.tag << ": the ball is used up";
        }
    }
}
