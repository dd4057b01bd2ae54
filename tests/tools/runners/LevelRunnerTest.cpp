/*
 * Plays fixture levels without picture or sound and checks the report that comes back: its result
 * and exit code, its JSON line, and that it does not depend on the HUD or on the player's current
 * level. Most tests go through one helper that plays a level from start to end with a fixed seed,
 * which is what lets two reports be compared field by field. The stuck watch is tested apart from
 * the runner, by stepping a level by hand and asking the watch after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/level/LevelFixture.h"
#include "shell/prefs/Progress.h"
#include "tools/runners/LevelRun.h"
#include "tools/runners/LevelRunner.h"
#include "tools/runners/StuckWatch.h"

namespace {

// Each call builds its own engine and uses seed 5 for both the engine and the options, so two
// calls differ only in the arguments given here.
LevelRunner::Report RunFixture(int level, float maxSeconds, bool hud = true) {
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, 5);
    LevelRunner::Options options;
    options.level = level;
    options.seed = 5;
    options.maxSeconds = maxSeconds;
    options.levelsDirectory = LevelFixture::FixtureLevels();
    options.hud = hud;
    return LevelRunner::Run(engine, options);
}

TEST(LevelRunner, ReportsARunCutShortAsATimeoutInOneJsonLine) {
    LevelRunner::Report r = RunFixture(2, 6);
    EXPECT_EQ(r.result, "timeout");
    EXPECT_EQ(r.exitCode, LevelRunner::kTimeout);
    EXPECT_GT(r.shots, 0) << "the bot fired";
    // The limit is counted in simulated steps, 60 to the second, so 6 seconds give exactly 360
    // frames however fast the machine is.
    EXPECT_EQ(r.frames, 6 * 60);
    std::string line = r.ToJson();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    for (const char* key :
         {"\"level\":2", "\"seed\":5", "\"result\":\"timeout\"", "\"score\":", "\"stars\":",
          "\"shots\":", "\"explosions\":", "\"max_combo\":", "\"fallen\":", "\"last_score_at\":",
          "\"sim_seconds\":6.000", "\"frames\":360", "\"wall_ms\":", "\"speedup\":"}) {
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    }
}

TEST(LevelRunner, ReportsWhenTheLastGroupExplodedSoTheWaitForTheResultShows) {
    LevelRunner::Report r = RunFixture(1, 240);
    // Without an explosion there would be no last score time to check, so the test stops here
    // instead of failing on the lines below.
    ASSERT_GT(r.explosions, 0) << r.ToJson();
    EXPECT_GT(r.lastScoreAt, 0) << r.ToJson();
    EXPECT_LE(r.lastScoreAt, r.simSeconds) << r.ToJson();
}

TEST(LevelRunner, TheLevelKeepsItsOwnScoreSoTheReportIsTheSameWithTheHudLeftOut) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRunner::Report with = RunFixture(level, 240);
        const LevelRunner::Report without = RunFixture(level, 240, false);
        // Keeps the comparison from passing emptily: two runs that both scored nothing would also
        // be equal.
        EXPECT_GT(with.score, 0) << with.ToJson();
        EXPECT_EQ(without.result, with.result);
        EXPECT_EQ(without.score, with.score);
        EXPECT_EQ(without.stars, with.stars);
        EXPECT_EQ(without.shots, with.shots);
        EXPECT_EQ(without.explosions, with.explosions);
        EXPECT_EQ(without.maxCombo, with.maxCombo);
        EXPECT_EQ(without.fallen, with.fallen);
        EXPECT_EQ(without.frames, with.frames);
    }
}

TEST(LevelRunner, ALevelThatDoesNotLoadIsAnErrorWithItsReason) {
    LevelRunner::Report r = RunFixture(77, 5);
    EXPECT_EQ(r.result, "error");
    EXPECT_EQ(r.exitCode, LevelRunner::kLoadFailed);
    // The reason has to name the level asked for, so that a failed run can be traced from its
    // report alone.
    EXPECT_NE(r.error.find("77"), std::string::npos) << r.error;
}

TEST(StuckWatch, ALevelWhereNoShotLeavesForTooLongIsStuck) {
    // A shorter window than a real run's, so that the fixture level is still going.
    constexpr float kWindow = 20;
    struct Case {
        const char* what;
        bool expectsShots;
        float shotAt;      // below zero: no shot
        float stuckAfter;  // below zero: never while the level runs
    };
    const Case cases[] = {
        {"no shot at all", true, -1, kWindow},
        {"one shot at 10 s", true, 10, 10 + kWindow},
        {"nobody meant to shoot", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture f(2);
        StuckWatch watch(f.engine(), c.expectsShots, kWindow);
        double stuckAt = -1;
        // Ends at the first report of being stuck or when the level itself has a result. The row
        // that expects no shots relies on the second way out, as its watch must stay silent until
        // the level is over.
        while (stuckAt < 0 && !f.result) {
            // The frame number matches in one pass of the loop only, since each pass steps the
            // engine, so a single shot is fired. A negative time switches the shot off.
            if (c.shotAt >= 0 && f.engine().frame() == GameTime::StepsFor(c.shotAt)) {
                f.shooter().Shoot(f.shooter().Carrier().Position() + Vec3(-3, 1));
                ASSERT_EQ(f.level().stats.shots, 1);
            }
            f.engine().Step();
            if (watch.Stuck(f.level())) stuckAt = f.engine().Time();
        }
        if (c.stuckAfter < 0) {
            EXPECT_LT(stuckAt, 0);
        } else {
            // The window restarts at the shot: fired at 10 s with a window of 20 s, the level
            // counts as stuck at 30 s. Two steps of 1/60 s are allowed for rounding and for the
            // watch being asked after the step.
            EXPECT_NEAR(stuckAt, c.stuckAfter, 2.0 / 60);
        }
    }
}

}  // namespace

TEST(LevelRun, PlaysTheLevelItNamesWhateverThePlayersCurrentLevelSaysWhenItStarts) {
    // The reference run is finished before the current level is changed below, and it uses the
    // same level, seed and time limit, so a difference in the reports points to the level choice.
    const LevelRunner::Report alone = RunFixture(1, 240);
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, 5);
    LevelRunner::Options options;
    options.level = 1;
    options.seed = 5;
    options.maxSeconds = 240;
    options.levelsDirectory = LevelFixture::FixtureLevels();
    LevelRun run(engine, options);
    // Another run in the process chooses its own level before this one's first step.
    Progress::SetCurrentLevel(3);
    // Step returns false once the run is over, and the report is read only after that.
    while (run.Step()) {
    }
    const LevelRunner::Report played = run.Report();
    EXPECT_EQ(played.result, alone.result);
    EXPECT_EQ(played.score, alone.score);
    EXPECT_EQ(played.shots, alone.shots);
    EXPECT_EQ(played.frames, alone.frames);
}
