/*
 * Follows analytics events from the game's logging calls to the SDK's memory and its log file of
 * JSON lines. The tests check the exact event text, the player's switch for turning analytics off,
 * and the size limit of the log. AnalyticsSdk is one shared instance for the whole process, so
 * each test has to clear what earlier ones recorded and put changed settings back. Player does
 * this for the tests that use it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsSdk.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/TempDir.h"
#include "services/analytics/Analytics.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Preferences.h"

namespace {
// Reads the first parameter by position. An event without parameters, or with a first one that is
// not text, throws and so fails the test.
std::string ContentType(const AnalyticsSdk::Event& e) {
    return std::get<std::string>(e.parameters.at(0).second);
}

// Parses each line on its own, so a half-written line throws. A file that cannot be opened gives
// an empty list.
std::vector<nlohmann::json> Lines(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A player's preferences and an SDK that records in memory only.
struct Player {
    Player() {
        Preferences::SetStore(&store, nullptr);
        sdk.SetOutputFile({});
        sdk.ClearRecorded();
    }
    // The SDK outlives this object, so a small log limit or a file in a deleted folder would carry
    // over into later tests. The store is detached here because it is a member and is destroyed
    // right after this body.
    ~Player() {
        sdk.SetOutputFile({});
        sdk.SetLogLimit(AnalyticsSdk::kDefaultLogLimitBytes);
        Preferences::SetStore(nullptr, nullptr);
    }
    MemoryPrefsStore store;
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
};
}  // namespace

TEST(Analytics, LevelStartIsOneSelectContentEventWithTheLevel) {
    Player p;
    Analytics::LogEvent(12);
    // The same level again must give a second event; repeats are not merged.
    Analytics::LogEvent(12);
    ASSERT_EQ(p.sdk.Recorded().size(), 2u);
    for (const auto& e : p.sdk.Recorded()) {
        EXPECT_EQ(e.name, AnalyticsSdk::kEventSelectContent);
        ASSERT_EQ(e.parameters.size(), 1u);
        EXPECT_EQ(e.parameters[0].first, AnalyticsSdk::kParamContentType);
        EXPECT_EQ(ContentType(e), "Level:12");
    }
}

TEST(Analytics, NumbersArePlainDigitsWithoutSeparatorsOrPadding) {
    Player p;
    // A player's locale that groups digits must not reach the event text.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\1"; }
    };
    // Groups of one digit make the fault visible even in short numbers: text formatted with this
    // locale would read "1,2" for 12. The locale owns the new facet and deletes it.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new Grouping));
    struct Case {
        void (*send)(int);
        int value;
        const char* text;
        const char* event;
    };
    for (const Case& c : {Case{Analytics::LogEvent, 12, "Level:12", "select_content"},
                          Case{Analytics::LogEvent, -3, "Level:-3", "select_content"},
                          Case{Analytics::LogEvent, 12345, "Level:12345", "select_content"},
                          Case{Analytics::LogLevelUp, 12, "LevelUp:12", "level_up"},
                          Case{Analytics::LogLevelUp, -3, "LevelUp:-3", "level_up"}}) {
        p.sdk.ClearRecorded();
        c.send(c.value);
        ASSERT_EQ(p.sdk.Recorded().size(), 1u) << c.text;
        EXPECT_EQ(p.sdk.Recorded()[0].name, c.event);
        EXPECT_EQ(ContentType(p.sdk.Recorded()[0]), c.text);
    }
    // The global locale belongs to the whole process, so the previous one is put back for the
    // tests that follow.
    std::locale::global(before);
}

TEST(Analytics, SwitchedOffInTheSettingsNothingIsRecordedOrWritten) {
    Player p;
    TempDir dir;
    p.sdk.SetOutputFile(dir.File("analytics.jsonl"));
    EXPECT_TRUE(PlayerSettings::Analytics());
    PlayerSettings::SetAnalytics(false);
    EXPECT_TRUE(Preferences::HasKey("analytics_enabled"));
    // The fallback passed here is true, so false can come only from the stored value.
    EXPECT_FALSE(Preferences::GetBool("analytics_enabled", true));
    Analytics::LogEvent(1);
    Analytics::LogLevelUp(2);
    Analytics::LogEvent("shop", "pack");
    Analytics::LogEvent("shop", "pack", 2.0);
    EXPECT_TRUE(p.sdk.Recorded().empty());
    // With analytics off the file is not even created, which an empty list of lines would not tell
    // apart.
    EXPECT_FALSE(std::filesystem::exists(dir.File("analytics.jsonl")));

    PlayerSettings::SetAnalytics(true);
    Analytics::LogEvent(1);
    // One line means the four events logged while switched off were discarded and not kept for
    // later.
    EXPECT_EQ(Lines(dir.File("analytics.jsonl")).size(), 1u);
}

TEST(AnalyticsSdk, AppendsJsonLinesAndSurvivesAnUnwritableFile) {
    Player p;
    TempDir dir;
    p.sdk.SetOutputFile(dir.File("analytics.jsonl"));
    Analytics::LogEvent("shop", "pack_2", 6.0);
    Analytics::LogEvent(1);
    // Read while the SDK still has the file set, so each event must have reached the disk by the
    // time its call returns.
    auto lines = Lines(dir.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["value"], 6.0);
    EXPECT_EQ(lines[1]["params"]["content_type"], "Level:1");

    // The folder does not exist, so the file cannot be opened; the event must still be recorded in
    // memory.
    p.sdk.SetOutputFile(dir.File("missing-folder/analytics.jsonl"));
    Analytics::LogEvent(2);  // must not throw or stop the level start
    EXPECT_EQ(ContentType(p.sdk.Recorded().back()), "Level:2");
}

TEST(AnalyticsSdk, TheLogRollsOverAtItsLimitKeepingOneOlderPart) {
    Player p;
    TempDir dir;
    const std::string file = dir.File("analytics.jsonl");
    p.sdk.SetOutputFile(file);
    p.sdk.SetLogLimit(400);
    // The content_type parameter alone takes 26 bytes of a line, so 40 events need over 1,000
    // bytes. Two parts of 400 cannot hold that, so the log rolls over at least twice and the older
    // part must be replaced.
    for (int level = 1; level <= 40; ++level)
        Analytics::LogEvent(level);
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    ASSERT_TRUE(std::filesystem::exists(file + ".1"));
    EXPECT_LE(std::filesystem::file_size(file + ".1"), 400u);
    // The newest event is in the current part, whole.
    EXPECT_EQ(Lines(file).back()["params"]["content_type"], "Level:40");
    EXPECT_FALSE(std::filesystem::exists(file + ".2"));
}

TEST(Analytics, SwitchedOffInTheSettingsNothingIsSent) {
    // Works without Player on whatever preferences are in place, so it wipes them before and after
    // to keep the switch from leaking between tests.
    Preferences::DeleteAll();
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    sdk.SetOutputFile({});
    sdk.ClearRecorded();
    PlayerSettings::SetAnalytics(false);
    Analytics::LogEvent(3);
    Analytics::LogLevelUp(1);
    Analytics::LogEvent("shop", "booster_1");
    Analytics::LogEvent("shop", "booster_1", 2.0);
    EXPECT_TRUE(sdk.Recorded().empty());
    PlayerSettings::SetAnalytics(true);
    Analytics::LogEvent(3);
    EXPECT_EQ(sdk.Recorded().size(), 1u);
    Preferences::DeleteAll();
}
