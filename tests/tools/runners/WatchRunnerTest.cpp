/*
 * Checks the runner that lets a level's balls roll without a player, both through the report it
 * returns and through the line it prints with an exit code. Levels are loaded first and handed
 * over as a definition, except in the printing form, which loads them by number from a folder and
 * so has to report load failures too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "chain/level/LevelLoader.h"
#include "tools/runners/WatchRunner.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(CHAINSHOT_FIXTURES_DIR) / "levels";

// The report without its wall time, which differs between runs.
std::string Simulated(const WatchReport& r) {
    // Works on a copy, so the caller's report keeps its measured time.
    WatchReport copy = r;
    copy.wallMs = 0;
    return copy.ToJson();
}

}  // namespace

TEST(WatchRunner, EveryBallOfAFixtureLevelFallsAndTheRunRepeats) {
    for (int level : {1, 2}) {
        LevelLoadResult loaded = LevelLoader::Load(level, kLevels / "good");
        ASSERT_TRUE(loaded);
        WatchReport first = WatchRunner::Run(level, *loaded.definition, 11);
        EXPECT_TRUE(first.finished);
        EXPECT_GT(first.ballsSpawned, 10);
        EXPECT_EQ(first.ballsFallen, first.ballsSpawned);
        // A second run with the same seed, 11, must give the same JSON text, which covers all the
        // printed fields at once.
        EXPECT_EQ(Simulated(WatchRunner::Run(level, *loaded.definition, 11)), Simulated(first));
    }
}

TEST(WatchRunner, PrintsOneJsonLine) {
    std::ostringstream out, err;
    EXPECT_EQ(WatchRunner::RunAndPrint(2, 5, kLevels / "good", out, err), 0);
    const std::string line = out.str();
    for (const char* key : {"\"level\":2", "\"seed\":5", "\"balls_spawned\":", "\"balls_fallen\":",
                            "\"sim_seconds\":", "\"frames\":", "\"wall_ms\":"}) {
        EXPECT_NE(line.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(line.back(), '\n');
    // The first newline is also the last character, so the output holds exactly one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_TRUE(err.str().empty());
}

TEST(WatchRunner, LevelThatFailsToLoadNeverStarts) {
    std::ostringstream out, err;
    // A level that cannot be loaded gives exit code 2 and leaves the output stream empty; the
    // reason goes to the error stream, so a reader of the JSON never meets half a report.
    EXPECT_EQ(WatchRunner::RunAndPrint(7, 1, kLevels / "good", out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("Level_7.json: expected a readable level file"), std::string::npos);
}

TEST(WatchRunner, StopsAtTheTimeLimit) {
    LevelLoadResult loaded = LevelLoader::Load(1, kLevels / "good");
    ASSERT_TRUE(loaded);
    WatchReport r = WatchRunner::Run(1, *loaded.definition, 3, 5.0f);
    EXPECT_FALSE(r.finished);
    // 5 simulated seconds at 60 steps each make 300 frames.
    EXPECT_EQ(r.frames, 300);
}
