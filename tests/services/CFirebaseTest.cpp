/*
 * Sends analytics events through CFirebase and inspects what AnalyticsSdk recorded in memory or
 * wrote to a file. The SDK is a single shared instance, so the tests that count events clear its
 * record first and set its output file themselves. The checks cover the event's form, the player's
 * switch for analytics, and output as one JSON object per line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsSdk.h"
#include "services/CFirebase.h"
#include "shell/CPlayerPrefs.h"
#include "shell/PlayerSettings.h"

TEST(CFirebase, LevelStartIsOneSelectContentEventWithTheLevel) {
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    sdk.SetOutputFile({});
    // Events recorded by an earlier test would otherwise be added to the two expected below.
    sdk.ClearRecorded();
    CFirebase::LogEvent(12);
    CFirebase::LogEvent(12);
    ASSERT_EQ(sdk.Recorded().size(), 2u);
    for (const auto& e : sdk.Recorded()) {
        EXPECT_EQ(e.name, AnalyticsSdk::kEventSelectContent);
        ASSERT_EQ(e.parameters.size(), 1u);
        EXPECT_EQ(e.parameters[0].first, AnalyticsSdk::kParamContentType);
        // Reading the value as a string also checks that it is stored as text and not as a number.
        EXPECT_EQ(std::get<std::string>(e.parameters[0].second), "Level:12");
    }
    // The number goes into the text as it is, sign included.
    CFirebase::LogLevelUp(-3);
    EXPECT_EQ(std::get<std::string>(sdk.Recorded().back().parameters[0].second), "LevelUp:-3");
}

TEST(CFirebase, SwitchedOffInTheSettingsNothingIsSent) {
    CPlayerPrefs::DeleteAll();
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    sdk.SetOutputFile({});
    sdk.ClearRecorded();
    PlayerSettings::SetAnalytics(false);
    // Calls each form of logging once, so a path that skips the switch would leave an event
    // behind.
    CFirebase::LogEvent(3);
    CFirebase::LogLevelUp(1);
    CFirebase::LogEvent("shop", "booster_1");
    CFirebase::LogEvent("shop", "booster_1", 2.0);
    EXPECT_TRUE(sdk.Recorded().empty());
    PlayerSettings::SetAnalytics(true);
    // Shows that the switch works both ways, and that the empty record above was not due to a dead
    // SDK.
    CFirebase::LogEvent(3);
    EXPECT_EQ(sdk.Recorded().size(), 1u);
    CPlayerPrefs::DeleteAll();
}

TEST(AnalyticsSdk, AppendsJsonLinesAndSurvivesAnUnwritableFile) {
    auto dir = std::filesystem::temp_directory_path() / "chainshot_analytics_test";
    // Lines are appended, so a file left by an interrupted run would spoil the count.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AnalyticsSdk& sdk = AnalyticsSdk::Instance();
    sdk.SetOutputFile(dir / "analytics.jsonl");
    CFirebase::LogEvent("shop", "pack_2", 6.0);
    CFirebase::LogEvent(1);
    // The file is read while it is still the SDK's output, so each event must have been written
    // out by the time LogEvent returns.
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["value"], 6.0);
    EXPECT_EQ(lines[1]["params"]["content_type"], "Level:1");

    // The parent folder does not exist, so the file cannot be opened; the event must still reach
    // the record in memory.
    sdk.SetOutputFile(dir / "missing-folder" / "analytics.jsonl");
    CFirebase::LogEvent(2);  // must not throw or stop the level start
    EXPECT_EQ(std::get<std::string>(sdk.Recorded().back().parameters[0].second), "Level:2");
    // Lets go of the file before its folder is removed.
    sdk.SetOutputFile({});
    std::filesystem::remove_all(dir);
}
