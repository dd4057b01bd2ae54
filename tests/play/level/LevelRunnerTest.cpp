/*
 * Runs the level runner headless on fixture levels and checks its report for two endings: time
 * running out and a level that fails to load.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/level/LevelRunner.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/level/LevelFixture.h"

namespace {

// Render and audio are declared before the engine that uses them, so they are destroyed after it.
// The seed goes to both the engine and the options, and the latter is what the report is expected
// to repeat.
LevelRunner::Report RunFixture(int level, float maxSeconds) {
    NullRender render;
    NullAudio audio;
    Engine engine(render, audio, 5);
    LevelRunner::Options options;
    options.level = level;
    options.seed = 5;
    options.maxSeconds = maxSeconds;
    options.levelsDirectory = LevelFixture::FixtureLevels();
    return LevelRunner::Run(engine, options);
}

TEST(LevelRunner, ReportsARunCutShortAsATimeoutInOneJsonLine) {
    LevelRunner::Report r = RunFixture(2, 6);
    EXPECT_EQ(r.result, "timeout");
    EXPECT_EQ(r.exitCode, LevelRunner::kTimeout);
    EXPECT_GT(r.shots, 0) << "the bot fired";
    // Frames are counted at 60 per simulated second, so 6 seconds give exactly 360, however fast
    // the machine is.
    EXPECT_EQ(r.frames, 6 * 60);
    std::string line = r.ToJson();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Values that depend on play or on the machine are checked by key alone; the fixed ones are
    // checked with their numbers.
    for (const char* key :
         {"\"level\":2", "\"seed\":5", "\"result\":\"timeout\"", "\"score\":", "\"stars\":",
          "\"shots\":", "\"explosions\":", "\"max_combo\":", "\"fallen\":", "\"sim_seconds\":6.000",
          "\"frames\":360", "\"wall_ms\":", "\"speedup\":"}) {
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    }
}

TEST(LevelRunner, ALevelThatDoesNotLoadIsAnErrorWithItsReason) {
    LevelRunner::Report r = RunFixture(77, 5);
    EXPECT_EQ(r.result, "error");
    EXPECT_EQ(r.exitCode, LevelRunner::kLoadFailed);
    // The reason has to mention the level number, so a failed run can be traced from its report.
    EXPECT_NE(r.error.find("77"), std::string::npos) << r.error;
}

}  // namespace
