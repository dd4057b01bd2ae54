/*
 * Runs argument lists through ParseCommandLine and looks at both parts of the result: the options
 * it filled in and the error text, which is empty when the list was accepted. One test covers
 * forms that parse, another pins what the bot skill errors say, and the last asks only that each
 * bad list gives some error.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, AcceptsTheDocumentedForms) {
    auto r = ParseCommandLine(
        {"--headless", "--level", "3", "--bot", "--seed", "9", "--max-seconds", "120"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.bot);
    EXPECT_EQ(r.options.level, 3);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_FLOAT_EQ(*r.options.maxSeconds, 120);

    r = ParseCommandLine({"--validate-levels"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.validateLevelsDir, "");
    r = ParseCommandLine({"--validate-levels", "some/dir", "--data-dir", "d"});
    EXPECT_EQ(r.options.validateLevelsDir, "some/dir");
    EXPECT_EQ(r.options.dataDir, "d");

    r = ParseCommandLine({"--prefs", "get", "CurrentLevel"});
    EXPECT_EQ(r.options.prefsCommand, (std::vector<std::string>{"get", "CurrentLevel"}));
    r = ParseCommandLine({"--screenshot", "out.png", "--frames", "10"});
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.frames, 10);
    r = ParseCommandLine({"--window-size", "800x600"});
    EXPECT_EQ(r.options.windowSize, (std::pair{800, 600}));

    // A bot without a stated skill leaves botSkill unset, so callers can tell no choice from an
    // explicit one.
    EXPECT_FALSE(ParseCommandLine({"--level", "1", "--bot"}).options.botSkill);
    const std::pair<const char*, BotSkill> skills[] = {
        {"casual", BotSkill::Casual}, {"good", BotSkill::Good}, {"perfect", BotSkill::Perfect}};
    for (const auto& [name, skill] : skills) {
        // The skill stands before --bot here, so the rule that the two go together can't be judged
        // until the whole list is read.
        r = ParseCommandLine({"--level", "1", "--bot-skill", name, "--bot"});
        ASSERT_EQ(r.error, "") << name;
        EXPECT_EQ(r.options.botSkill, skill) << name;
    }
}

TEST(CommandLine, ABotSkillOutsideTheChoicesNamesThem) {
    // The match is exact: a capital letter or a trailing blank is refused like an unknown word.
    for (const char* name : {"expert", "Casual", "", "good "}) {
        auto r = ParseCommandLine({"--level", "1", "--bot", "--bot-skill", name});
        EXPECT_NE(r.error.find("casual|good|perfect"), std::string::npos)
            << name << ": " << r.error;
    }
    // A missing value must list the choices just as a wrong one does.
    auto r = ParseCommandLine({"--level", "1", "--bot", "--bot-skill"});
    EXPECT_NE(r.error.find("casual|good|perfect"), std::string::npos) << r.error;
    r = ParseCommandLine({"--level", "1", "--bot-skill", "good"});
    EXPECT_EQ(r.error, "--bot-skill goes with --bot");
}

TEST(CommandLine, RejectsBadInputWithAReason) {
    // Some entries are well formed and fail on range or combination instead: 100x100 and 99999x600
    // read as sizes, and --bot is a known flag but not enough alone. "3x" catches a number parser
    // that stops at the first non-digit.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--level"},
        {"--level", "0"},
        {"--level", "two"},
        {"--level", "3x"},
        {"--seed", "-1"},
        {"--frames", "0"},
        {"--screenshot"},
        {"--prefs", "drop"},
        {"--window-size", "800"},
        {"--window-size", "800x"},
        {"--window-size", "x600"},
        {"--window-size", "-800x600"},
        {"--window-size", "100x100"},
        {"--window-size", "99999x600"},
        {"--prefs", "get"},
        {"--bot"},
        {"--headless", "--level", "1", "--max-seconds", "nan"},
        {"--level", "1", "--max-seconds", "5"},
        {"--level", "1", "--bot", "--watch"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_NE(r.error, "") << args[0];
    }
}
