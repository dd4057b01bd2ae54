/*
 * Drives a boss rig through named animations on its SkeletonAnimation, then checks what it reports
 * and what it draws. A test sets tracks or rig fields, runs the engine, and reads the sprites back
 * from the draw list by texture name. With every animation half a second long, the run times fall
 * clearly before or after an animation's end. The last test covers the remains that are made from
 * a rig.
 */
#include "boss/body/BossRig.h"

#include <gtest/gtest.h>

#include <string>

#include "boss/body/BossRemains.h"
#include "platform/DrawList.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"

namespace {
// A body and an eye that follows the look-at point; every animation lasts half a second.
RigDefinition TestLook() {
    RigDefinition d;
    d.look = "test";
    // The fixture builds its rig with 1.0, twice this radius, so the look's lengths come out
    // doubled.
    d.radius = 0.5f;
    d.durations.fill(0.5f);
    RigPart body;
    body.texture = "test_body";
    body.size = {1, 1};
    RigPart pupil;
    pupil.role = PartRole::Pupil;
    pupil.texture = "test_pupil";
    pupil.size = {0.2f, 0.2f};
    pupil.reach = 0.1f;
    d.parts = {body, pupil};
    return d;
}

// Members are initialised in the order they stand here: `look` and `boss` must come before the rig
// that is built from them, and a new member that needs the rig must follow it.
struct RigFixture : EngineFixture {
    RigDefinition look = TestLook();
    Object& boss = scene().CreateObject("Boss");
    SkeletonAnimation& body = boss.AddComponent<SkeletonAnimation>();
    BossRig& rig = boss.AddComponent<BossRig>(look, 1.0f);

    // The sprites the rig draws this frame, by texture name.
    std::vector<DrawCommand> Drawn(const std::string& texture) {
        // Draws afresh on each call, so the result shows the rig as it is now, including fields
        // set since the last step.
        engine.Draw();
        std::vector<DrawCommand> out;
        for (const DrawCommand& c : engine.LastDrawList().Commands()) {
            if (c.kind == DrawCommand::Kind::Sprite && c.texture.Name() == texture)
                out.push_back(c);
        }
        return out;
    }
};
}  // namespace

TEST(BossRig, TellsTheBodyHowLongEachAnimationRuns) {
    RigFixture f;
    for (const BossAnimationRow& row : kBossAnimations)
        EXPECT_FLOAT_EQ(f.body.Duration(row.name), 0.5f) << row.name;
}

// Which animation shows: the highest track playing, a finished once-only animation giving way
// to the track below unless it holds its last pose.
TEST(BossRig, ShowsTheHighestTrackAndHoldsOnlyWhatHolds) {
    struct Case {
        const char* track1;
        float after;
        BossAnimation shown;
        bool vanished;
    };
    // 0.2 s is inside the half-second animation and 0.7 s is past its end. Hit, shot and
    // appearance then fall back to the looping idle on track 0, while vanishing and dying hold.
    // Vanished() turns true only when the vanishing has played through, not while it still runs.
    const Case cases[] = {
        {"trungdan", 0.2f, BossAnimation::Hit, false},
        {"trungdan", 0.7f, BossAnimation::Idle, false},
        {"shoott", 0.7f, BossAnimation::Idle, false},
        {"hienra", 0.7f, BossAnimation::Idle, false},
        {"bienmat", 0.2f, BossAnimation::Vanish, false},
        {"bienmat", 0.7f, BossAnimation::Vanish, true},
        {"die", 0.7f, BossAnimation::Die, false},
    };
    for (const Case& c : cases) {
        RigFixture f;
        f.body.SetAnimation(0, "idle", true);
        f.body.SetAnimation(1, c.track1, false);
        f.engine.RunFor(c.after);
        EXPECT_EQ(f.rig.Shown().animation, c.shown) << c.track1 << " after " << c.after;
        EXPECT_EQ(f.rig.Vanished(), c.vanished) << c.track1 << " after " << c.after;
    }
}

TEST(BossRig, AVanishedBodyDrawsNothingAndComesBackWhenItAppears) {
    RigFixture f;
    f.body.SetAnimation(1, "bienmat", false);
    // Half of the 0.5 s animation; the 0.4 s that follow bring it to 0.65 s, past its end.
    f.engine.RunFor(0.25f);
    ASSERT_EQ(f.Drawn("test_body").size(), 1u);
    EXPECT_LT(f.Drawn("test_body")[0].color.a, 255) << "fading half-way";
    f.engine.RunFor(0.4f);
    EXPECT_TRUE(f.Drawn("test_body").empty()) << "invisible once it has played through";
    f.body.SetAnimation(1, "hienra", false);
    // Longer than the appearing animation, so the body must be back at full alpha and not still
    // fading in.
    f.engine.RunFor(0.6f);
    ASSERT_EQ(f.Drawn("test_body").size(), 1u);
    EXPECT_EQ(f.Drawn("test_body")[0].color.a, 255);
}

TEST(BossRig, AHitFlashLastsAnEighthOfASecond) {
    RigFixture f;
    f.rig.Flash();
    int steps = 0;
    // The sprite is looked for before each step, so `steps` counts the frames that showed the
    // flash, the one right after Flash() included. The loop ends only when the flash stops being
    // drawn.
    while (!f.Drawn("test_body_flash").empty()) {
        ++steps;
        f.engine.Step();
    }
    EXPECT_EQ(steps, GameTime::StepsFor(BossRig::kFlashSeconds));
    EXPECT_FALSE(f.rig.Flashing());
    EXPECT_EQ(f.Drawn("test_body").size(), 1u) << "the body itself stays";
}

TEST(BossRig, ThePupilLooksTowardsTheLookAtPoint) {
    struct Case {
        Vec3 target;
        float dx, dy;  // expected sign of the pupil's shift
    };
    const Case cases[] = {{{0, -3}, 0, -1}, {{3, 0}, 1, 0}, {{-3, 2}, -1, 1}};
    for (const Case& c : cases) {
        RigFixture f;
        f.rig.lookAt = c.target;
        const auto pupil = f.Drawn("test_pupil");
        ASSERT_EQ(pupil.size(), 1u);
        const Vec3 shift = pupil[0].position - f.boss.Position();
        // The shift has the same length for all three targets, though they lie at different
        // distances: only the direction matters.
        EXPECT_NEAR(shift.Length(), 0.1f * 2, 1e-3f) << "its reach, at twice the look's radius";
        // A zero means the target lies straight along the other axis, where this one has no sign
        // to check.
        if (c.dx != 0) {
            EXPECT_GT(shift.x * c.dx, 0);
        }
        if (c.dy != 0) {
            EXPECT_GT(shift.y * c.dy, 0);
        }
    }
}

TEST(BossRig, HiddenBehindTheFieldDrawsNothing) {
    RigFixture f;
    f.rig.hidden = true;
    EXPECT_TRUE(f.Drawn("test_body").empty());
}

TEST(BossRemains, FlyApartFadeAndRemoveThemselves) {
    RigFixture f;
    Object& remains = BossRemains::Leave(f.scene(), f.rig);
    // The remains draw with the boss's own textures, and Drawn() picks by texture name alone. With
    // the boss still active, its body would be counted among the pieces.
    f.boss.SetActive(false);
    const Vec3 start = remains.Position();
    f.engine.RunFor(0.5f);
    const auto pieces = f.Drawn("test_body");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_GT(Vec3::Distance(pieces[0].position, start), 0.2f) << "thrown away";
    EXPECT_LT(pieces[0].color.a, 255) << "fading";
    // Half a second has already run, so this goes well past the end of the remains. `remains` must
    // not be used after it, as the object is gone by then.
    f.engine.RunFor(BossRemains::kSeconds);
    EXPECT_TRUE(f.Drawn("test_body").empty());
    EXPECT_EQ(f.scene().Find("BossRemains"), nullptr);
}
