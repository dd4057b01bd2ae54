/*
 * Runs the level validator over whole folders and checks its exit code and the text it writes. A
 * folder passes with 0 and fails with 1, whether the cause is a broken file, a gap in the level
 * numbers or a folder that is not there. The text names the file at fault and what was expected in
 * it, and the tests look for those phrases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/TempDir.h"
#include "tools/validator/LevelValidator.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(CHAINSHOT_FIXTURES_DIR) / "levels";

}  // namespace

TEST(LevelValidator, ShippedLevelsPass) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevelsDirectory(std::filesystem::path(CHAINSHOT_CONTENT_DIR) / "levels", out),
              0)
        << out.str();
    // The summary is written for a folder without problems too.
    EXPECT_NE(out.str().find("level files in"), std::string::npos);
}

TEST(LevelValidator, ReportsEveryBrokenFileAndFails) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevelsDirectory(kLevels / "broken", out), 1);
    size_t lines = 0;
    for (char c : out.str())
        lines += c == '\n';
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(kLevels / "broken")) {
        // Files of other kinds in the folder are left out of the count, so they must not get a
        // problem line either.
        files += e.path().extension() == ".json";
    }
    // One problem line per broken file, then the summary.
    EXPECT_EQ(lines, files + 1) << out.str();
}

// A file that once crashed the loader must not cost the other files their report.
TEST(LevelValidator, EveryFileGetsItsLinesWhateverAnotherHolds) {
    TempDir dir;
    std::filesystem::copy_file(kLevels / "good" / "Level_1.json", dir.File("Level_1.json"));
    std::filesystem::copy_file(kLevels / "broken" / "speed_text.json", dir.File("Level_3.json"));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the validator reads it. Its value is nested 100000 arrays deep, which has to be
    // refused by a limit on depth.
    std::ofstream(dir.File("Level_2.json"))
        << R"({"speed": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
    // 1e400 is well-formed as text but beyond the largest double, about 1.8e308, and is reported
    // as invalid JSON.
    std::ofstream(dir.File("Level_4.json")) << R"({"speed": 1e400})";
    std::ostringstream out;
    EXPECT_EQ(ValidateLevelsDirectory(dir.path(), out), 1);
    EXPECT_NE(out.str().find("Level_2.json: speed: expected a value nested"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Level_3.json: speed: expected a number"), std::string::npos);
    EXPECT_NE(out.str().find("Level_4.json: expected valid JSON"), std::string::npos);
    EXPECT_EQ(out.str().find("Level_1.json"), std::string::npos) << "a good file has no problem";
}

TEST(LevelValidator, ReportsAMissingLevelNumber) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevelsDirectory(kLevels / "gap", out), 1);
    // The message gives both the missing file and the range it should belong to, so the gap counts
    // as a failure even though no single file is at fault.
    EXPECT_NE(out.str().find("Level_2.json: expected a file for every level from 1 to 3"),
              std::string::npos)
        << out.str();
}

TEST(LevelValidator, MissingFolderFails) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevelsDirectory(kLevels / "no_such_folder", out), 1);
    EXPECT_NE(out.str().find("expected a readable folder"), std::string::npos);
}
