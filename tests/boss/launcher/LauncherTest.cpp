/*
 * Pins down how hits block, slow and ice over the launcher on a boss level, how it enters such a
 * level and how its grade is derived. A hit comes either from calling Struck with a shot's tag or
 * from laying a tagged collider on the launcher; several tests then count engine steps to the
 * exact one at which it recovers. Shots are also held back when the level opens, so the tests of
 * hits call PastTheStart first, or that block would be mistaken for a hit's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/launcher/CannonGrade.h"
#include "boss/launcher/LauncherBody.h"
#include "boss/launcher/LauncherEntrance.h"
#include "boss/launcher/LauncherSkin.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/level/LevelFixture.h"
#include "shell/core/RunState.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"

namespace {

// A golem level whose thresholds give the launcher its third grade on the fixture's level 10.
constexpr int kGradedBossLevel = 10;
constexpr int kSecond = GameTime::kStepsPerSecond;

struct LauncherWorld : LevelFixture {
    LauncherWorld()
        : LevelFixture(kGradedBossLevel, std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/boss") {}

    template <class T>
    T& Find() {
        // The component must exist, as the result is dereferenced at once; an ordinary level, for
        // one, has no LauncherBody.
        return *engine().scene().FindComponent<T>();
    }
    LauncherBody& Body() { return Find<LauncherBody>(); }
    SkeletonAnimation& Skeleton() { return *shooter().skeletonAnimation.Get(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine().Step();
    }
    // Past the start-up block, with the launcher free to shoot.
    void PastTheStart() {
        RunFor(LauncherBody::kStartBlock + 0.1f);
        // A failed ASSERT returns from this helper alone, not from the calling test, and it needs
        // a function returning void.
        ASSERT_TRUE(shooter().canShoot);
    }
};

TEST(LauncherBody, HoldsShotsBackForTheFirstThreeSecondsOfABossLevel) {
    LauncherWorld w;
    EXPECT_FALSE(w.shooter().canShoot);
    // Held back is not frozen: the opening block stops shots without counting as a hit's freeze.
    EXPECT_FALSE(w.Body().Frozen());
    w.Steps(3 * kSecond - 2);
    EXPECT_FALSE(w.shooter().canShoot);
    w.Steps(2);
    EXPECT_TRUE(w.shooter().canShoot);
}

// Each hit restores on its own clock and nothing cancels a restore, so a short freeze ends a
// longer one that came after it.
TEST(LauncherBody, AnEarlierShortRestoreFreesTheLauncherDuringALaterLongFreeze) {
    LauncherWorld w;
    w.PastTheStart();
    Launcher& s = w.shooter();
    w.Body().Struck("Ball");
    w.Steps(kSecond / 2);
    // At 60 steps a second the first hit restores at step 60. This one lands at step 30 and blocks
    // for 240, so by itself it would hold until step 270.
    w.Body().Struck("BallLaser");
    w.Steps(kSecond / 2 - 1);
    EXPECT_FALSE(s.canShoot);
    w.Steps(1);
    // One second after the first hit, not four after the second.
    EXPECT_TRUE(s.canShoot);
    EXPECT_FALSE(w.Body().Frozen());
    w.Steps(4 * kSecond);
    EXPECT_TRUE(s.canShoot);
}

TEST(LauncherBody, TheFirstBallsSlowDownEndsOnItsOwnClockAndStaysEnded) {
    LauncherWorld w;
    w.PastTheStart();
    Launcher& s = w.shooter();
    const float normal = s.flightSpeedFactor;
    w.Body().Struck("Ball");
    EXPECT_FLOAT_EQ(s.flightSpeedFactor, LauncherBody::kSlowFactor);
    w.Steps(kSecond);
    w.Body().Struck("Ball");
    // Reaches step 149. The slow-down lasts 150 steps from the first hit; the second, at step 60,
    // would run until 210 and does not deepen it.
    w.Steps(3 * kSecond / 2 - 1);
    EXPECT_FLOAT_EQ(s.flightSpeedFactor, LauncherBody::kSlowFactor);
    w.Steps(1);
    // 2.5 s after the first hit, although the second one's slow-down had a second to go.
    EXPECT_FLOAT_EQ(s.flightSpeedFactor, normal);
    // Covers steps 151 to 270, so the second hit's restore at 210 falls inside and must leave the
    // factor at normal.
    for (int i = 0; i < 2 * kSecond; ++i) {
        w.Steps(1);
        ASSERT_FLOAT_EQ(s.flightSpeedFactor, normal) << i;
    }
}

TEST(LauncherBody, EachShotTagBlocksForItsOwnTimeAndOtherTagsDoNothing) {
    struct Case {
        const char* tag;
        int blockedSteps;  // 0: not blocked at all
    };
    for (const Case& c :
         {Case{"Ball", kSecond}, Case{"Ball1", 5 * kSecond / 2}, Case{"BallLaser", 4 * kSecond},
          Case{"Sphere", 0}, Case{"vatcan", 0}, Case{"Bullet", 0}}) {
        LauncherWorld w;
        w.PastTheStart();
        w.Body().Struck(c.tag);
        if (c.blockedSteps == 0) {
            EXPECT_TRUE(w.shooter().canShoot) << c.tag;
            EXPECT_EQ(w.Skeleton().CurrentAnimation(1), "idle3") << c.tag;
            continue;
        }
        EXPECT_EQ(w.Skeleton().CurrentAnimation(1), "dongbang3") << c.tag;
        w.Steps(c.blockedSteps - 1);
        EXPECT_FALSE(w.shooter().canShoot) << c.tag;
        // The freezing animation is over before shots return, even for the shortest block of 60
        // steps.
        EXPECT_EQ(w.Skeleton().CurrentAnimation(1), "idle3") << c.tag;
        w.Steps(1);
        EXPECT_TRUE(w.shooter().canShoot) << c.tag;
    }
}

TEST(LauncherBody, AShotArrivingOnItsTriggerFreezesIt) {
    LauncherWorld w;
    w.PastTheStart();
    Object& shot = w.engine().scene().CreateObject("Shot");
    shot.tag = "BallLaser";
    // About 0.36 from the carrier, beyond the shot's own radius of 0.2, so contact depends on the
    // reach of the launcher's trigger. The test never calls Struck itself.
    shot.localPosition = w.shooter().Carrier().Position() + Vec3(0.3f, 0.2f);
    shot.collider = Collider::MakeSphere(0.2f);
    w.Steps(2);
    EXPECT_FALSE(w.shooter().canShoot);
    EXPECT_TRUE(w.Body().Frozen());
}

TEST(LauncherBody, RestoresWaitWhileTheFieldIsPaused) {
    LauncherWorld w;
    w.PastTheStart();
    w.Body().Struck("Ball1");
    w.run().fieldPaused = true;
    w.RunFor(10);
    EXPECT_FALSE(w.shooter().canShoot);
    w.run().fieldPaused = false;
    // Ball1 blocks for 2.5 seconds. The 10 paused seconds did not use that up, so it takes these
    // 2.6 running ones to get past it.
    w.RunFor(2.6f);
    EXPECT_TRUE(w.shooter().canShoot);
}

// The ice crust stays for as long as shots are blocked, after the short shake is over.
TEST(LauncherSkin, StaysIcedOverWhileAHitBlocksShots) {
    LauncherWorld w;
    w.PastTheStart();
    LauncherSkin& skin = w.Find<LauncherSkin>();
    EXPECT_FALSE(skin.ShowsFrost());
    w.Body().Struck("BallLaser");
    EXPECT_EQ(skin.Current().pose, LauncherSkin::Pose::Frozen);
    w.RunFor(2);
    EXPECT_EQ(skin.Current().pose, LauncherSkin::Pose::Idle);
    EXPECT_TRUE(skin.ShowsFrost());
    w.RunFor(2.1f);
    EXPECT_FALSE(skin.ShowsFrost());
}

TEST(LauncherSkin, ReadsThePoseAndGradeFromTheAnimationName) {
    struct Case {
        const char* name;
        LauncherSkin::Pose pose;
        int grade;
    };
    for (const Case& c :
         {Case{"begin1", LauncherSkin::Pose::Begin, 1}, Case{"idle2", LauncherSkin::Pose::Idle, 2},
          Case{"dongbang3", LauncherSkin::Pose::Frozen, 3},
          Case{"ban2", LauncherSkin::Pose::Firing, 2},
          // Unknown names and grades fall back to the run's grade, idle.
          Case{"banana", LauncherSkin::Pose::Idle, 2}, Case{"", LauncherSkin::Pose::Idle, 2},
          Case{"ban", LauncherSkin::Pose::Idle, 2}, Case{"idle7", LauncherSkin::Pose::Idle, 3}}) {
        // The last argument is the run's grade, 2. A pose counts only with its digit right after
        // it, so "ban" and "banana" are not Firing. "idle7" yields 3 rather than 2: a digit past
        // the top grade gives the top grade.
        LauncherSkin::Look look = LauncherSkin::LookOf(c.name, 0.1f, 2);
        EXPECT_EQ(look.pose, c.pose) << c.name;
        EXPECT_EQ(look.grade, c.grade) << c.name;
    }
}

TEST(LauncherEntrance, RisesInTheFinalGradesSkinThenShowsItsBarrelAndIdles) {
    LauncherWorld w;
    EXPECT_EQ(w.run().cannonGrade, 3);
    LauncherSkin& skin = w.Find<LauncherSkin>();
    // The name carries the grade as its digit, so the grade must be settled before the entrance
    // starts.
    EXPECT_EQ(w.Skeleton().CurrentAnimation(1), "begin3");
    EXPECT_FALSE(skin.partsShown);
    w.RunFor(LauncherEntrance::kUnfoldTime + 0.05f);
    EXPECT_TRUE(skin.partsShown);
    EXPECT_EQ(w.Skeleton().CurrentAnimation(1), "idle3");
}

TEST(LauncherEntrance, OrdinaryLevelsHaveNoneAndNoBody) {
    LevelFixture f(1);
    EXPECT_EQ(f.engine().scene().FindComponent<LauncherEntrance>(), nullptr);
    EXPECT_EQ(f.engine().scene().FindComponent<LauncherBody>(), nullptr);
    EXPECT_TRUE(f.shooter().canShoot);
    EXPECT_EQ(f.shooter().skeletonAnimation->CurrentAnimation(1), "idle1");
}

TEST(CannonGrade, ClimbsOneGradePerThresholdBelowTheLevelAtOnce) {
    struct Case {
        std::vector<int> thresholds;
        int level;
        int grade;
    };
    // The grade is 1 plus the number of thresholds strictly below the level, up to the length of
    // the list. Against 10, 20, 30, level 10 stays at 1, 11 gives 2, and 99 would give 4 but stops
    // at 3; a list of one stays at 1.
    const Case cases[] = {
        {{10, 20, 30}, 25, 3}, {{10, 20, 30}, 5, 1}, {{10, 20, 30}, 10, 1}, {{10, 20, 30}, 11, 2},
        {{10, 20, 30}, 99, 3}, {{12}, 99, 1},        {{8, 16, 24}, 9, 2},   {{8, 16, 24}, 17, 3},
    };
    LevelFixture f(1);
    for (const Case& c : cases) {
        Progress::SetCurrentLevel(c.level);
        // No case expects 7, so a match proves that the component wrote the grade, and that it did
        // so while being added, before any step.
        f.run().cannonGrade = 7;
        Object& o = f.engine().scene().CreateObject("Grade");
        o.AddComponent<CannonGrade>(c.thresholds);
        EXPECT_EQ(f.run().cannonGrade, c.grade) << c.level;
        f.engine().Step();
        f.engine().Step();
        EXPECT_EQ(f.run().cannonGrade, c.grade) << c.level;
        EXPECT_EQ(Preferences::GetInt(PrefKeys::LEVEL_CANON, 0), c.grade) << c.level;
        f.engine().scene().Destroy(o);
        f.engine().Step();
    }
}

}  // namespace
