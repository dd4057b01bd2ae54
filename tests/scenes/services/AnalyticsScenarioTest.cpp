/*
 * Walks through the home, map and level scenes with their dialogs and reads the events recorded by
 * the analytics SDK after each stage. The record grows over the whole walk, so each check compares
 * the full list so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnalyticsSdk.h"
#include "platform/EngineFixture.h"
#include "scenes/level/LevelScene.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/core/ContentDir.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"

namespace {
// Checks the shape of each event on the way: the event name and a single parameter, whose text is
// returned. A parameter that is not a string makes std::get throw.
std::vector<std::string> ContentTypes() {
    std::vector<std::string> texts;
    for (const auto& e : AnalyticsSdk::Instance().Recorded()) {
        EXPECT_EQ(e.name, AnalyticsSdk::kEventSelectContent);
        EXPECT_EQ(e.parameters.size(), 1u);
        texts.push_back(std::get<std::string>(e.parameters.at(0).second));
    }
    return texts;
}
}  // namespace

// A player's way through the screens: only starting a level play reports anything.
TEST(AnalyticsScenario, OneEventPerLevelPlayAndNoneFromTheOtherScreens) {
    Preferences::DeleteAll();
    EngineFixture f;
    RegisterShellScenes(f.engine, {.levelsDirectory = ContentDir() + "/levels"});
    RegisterLevelScene(f.engine, {.levelsDirectory = ContentDir() + "/levels", .guides = false});
    // The SDK is a single shared instance, so events left by earlier tests would be counted here.
    AnalyticsSdk::Instance().ClearRecorded();

    f.engine.LoadSceneNow(ShellScenes::kHome);
    f.engine.RunFor(0.5f);
    DialogController::In(f.engine.scene())->ShowDialog(DialogSlot::Settings);
    f.engine.RunFor(0.5f);
    f.engine.LoadSceneNow(ShellScenes::kMap);
    f.engine.RunFor(0.5f);
    DialogController::In(f.engine.scene())->ShowDialog(DialogSlot::Rate);
    f.engine.RunFor(0.5f);
    EXPECT_TRUE(ContentTypes().empty());

    Progress::SetCurrentLevel(1);
    f.engine.LoadSceneNow(ShellScenes::kLevel);
    f.engine.RunFor(0.5f);
    EXPECT_EQ(ContentTypes(), (std::vector<std::string>{"Level:1"}));
    DialogController::In(f.engine.scene())->ShowDialog(DialogSlot::Pause);
    f.engine.RunFor(0.5f);
    EXPECT_EQ(ContentTypes().size(), 1u) << "the pause dialog reports nothing";

    // Loading the current scene again is a new play of the same level and adds a second, equal
    // event.
    f.engine.LoadScene(f.engine.SceneIndex());
    f.engine.RunFor(0.5f);
    EXPECT_EQ(ContentTypes(), (std::vector<std::string>{"Level:1", "Level:1"}));
    Preferences::DeleteAll();
}
