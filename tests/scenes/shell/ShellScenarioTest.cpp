#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/net/Http.h"
#include "platform/store/LocalHttpServer.h"
#include "scenes/dialogs/ShellDialogs.h"
#include "scenes/shell/MapScene.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/core/ContentDir.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/ButtonGotoScene.h"
#include "shell/navigation/LevelButton.h"
#include "shell/navigation/PersistentObject.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/RemoteConfig.h"
#include "shell/prefs/Settings.h"
#include "shell/ui/UiButton.h"

namespace {
// Until the level's pause dialog answers the back key, a level scene goes back to the map
// through a ButtonGotoScene set to that key; this stand-in is exactly that.
void StandInLevel(Scene& s) {
    s.CreateObject("UICamera").AddComponent<InterfaceCamera>();
    ShellDialogs::Register(s.CreateObject("Dialogs").AddComponent<DialogController>());
    auto& back = s.CreateObject("Back").AddComponent<ButtonGotoScene>();
    back.sceneIndex = ShellScenes::kMap;
    back.useKeyCode = true;
}

struct Game : EngineFixture {
    // The scenes must be registered before the home scene is loaded, and the step gives that scene
    // its first frame before a test touches it.
    Game() {
        Preferences::DeleteAll();
        RegisterShellScenes(engine, {ContentDir() + "/levels", {}});
        engine.RegisterScene(ShellScenes::kLevel, StandInLevel);
        engine.LoadSceneNow(ShellScenes::kHome);
        engine.Step();
    }
    // Progress written by one test must not reach the next.
    ~Game() { Preferences::DeleteAll(); }
    void Tap(const char* name) {
        Object* o = scene().Find(name);
        // A missing object ends this helper but not the test that called it.
        ASSERT_NE(o, nullptr) << name;
        // Input arrives in screen coordinates, so the object's world position is converted through
        // the camera.
        Vec3 px = engine.camera().WorldToScreen(o->Position());
        engine.input().PointerDown(px.x, px.y);
        // Press and release fall in separate frames, so the button sees the pointer go down before
        // it comes up.
        engine.Step();
        engine.input().PointerUp(px.x, px.y);
        engine.Step();
    }
    void Back() {
        engine.input().BackPressed();
        engine.Step();
    }
    std::vector<LevelButton*> Buttons() { return scene().FindComponents<LevelButton>(); }
};
}  // namespace

TEST(ShellScenario, HomeToMapToLevelAndBackWithTheBackKey) {
    Game g;
    EXPECT_NE(PersistentObject::Of(g.engine), nullptr) << "the home scene made the services object";
    g.Tap("ButtonPlay");
    // Gives the scene change a second to finish before the index is read.
    g.engine.RunFor(1);
    ASSERT_EQ(g.engine.SceneIndex(), ShellScenes::kMap);
    auto buttons = g.Buttons();
    ASSERT_EQ(static_cast<int>(buttons.size()),
              MapScene::LevelButtonCount(ContentDir() + "/levels"));
    EXPECT_GE(buttons.size(), 12u);

    // Level buttons are found by component and not by name, so the tap is spelled out here. The
    // pointers belong to the map scene and are not used once the level has loaded.
    Vec3 first = g.engine.camera().WorldToScreen(buttons[0]->object().Position());
    g.engine.input().PointerDown(first.x, first.y);
    g.engine.Step();
    g.engine.input().PointerUp(first.x, first.y);
    g.engine.RunFor(1);
    ASSERT_EQ(g.engine.SceneIndex(), ShellScenes::kLevel);
    EXPECT_EQ(Progress::GetCurrentLevel(), 1);

    // Three presses lead from the level to the map, on to the home screen, and there to the
    // question about quitting.
    g.Back();
    g.engine.RunFor(1);
    ASSERT_EQ(g.engine.SceneIndex(), ShellScenes::kMap);
    g.Back();
    g.engine.RunFor(1);
    ASSERT_EQ(g.engine.SceneIndex(), ShellScenes::kHome);
    g.Back();
    EXPECT_TRUE(DialogController::In(g.engine.scene())->IsDialogShowing(DialogSlot::QuitGame));
    // The home scene has been loaded twice by now, so a second services object would show up in
    // this count.
    EXPECT_EQ(g.scene().FindComponents<PersistentObject>().size(), 1u)
        << "one services object for the run";
}

TEST(ShellScenario, TheMapOfAPlayerWithFiveLevelsDone) {
    Game g;
    // Written after Game's constructor, which wipes the preferences, and before the map is loaded,
    // which reads them.
    Progress::SetUnlockLevel(6);
    for (int level = 1; level <= 5; ++level)
        Progress::SetNumStar(level, level % 3 + 1);
    g.engine.LoadSceneNow(ShellScenes::kMap);
    g.engine.Step();
    auto buttons = g.Buttons();
    for (LevelButton* b : buttons) {
        bool completed = b->level <= 5;
        EXPECT_EQ(b->stars->IsActiveSelf(), completed) << b->level;
        // Level 6 is unlocked but not completed: it can be pressed and shows no stars.
        EXPECT_EQ(b->object().GetComponent<UiButton>()->interactable, b->level <= 6) << b->level;
    }
    // Without a store page the rating prompt stays away even at its milestone.
    EXPECT_FALSE(DialogController::In(g.engine.scene())->IsDialogShowing());
}

TEST(ShellScenario, TheShopButtonOpensTheBoosterShop) {
    Game g;
    // Goes straight to the map, since the way there from the home screen is not what is tested.
    g.engine.LoadSceneNow(ShellScenes::kMap);
    g.engine.Step();
    g.Tap("ButtonShop");
    EXPECT_TRUE(DialogController::In(g.engine.scene())->IsDialogShowing(DialogSlot::Shop));
}

TEST(ShellScenario, TheSettingsOpenFromTheHomeScreen) {
    Game g;
    g.Tap("ButtonSettings");
    EXPECT_TRUE(DialogController::In(g.engine.scene())->IsDialogShowing(DialogSlot::Settings));
    g.Back();
    // Gives the dialog time to close before it is checked.
    g.engine.RunFor(0.5f);
    EXPECT_FALSE(DialogController::In(g.engine.scene())->IsDialogShowing());
}

TEST(ShellScenario, TheHomeScreenShowsOnlyButtonsThatDoSomething) {
    struct Case {
        const char* settings;
        std::vector<std::string> shown;  // the top-right row, from the corner inwards
    };
    const Case cases[] = {
        {R"({})", {"ButtonSettings"}},
        {R"({"rate_url_android": "https://example.com/rate"})", {"ButtonSettings", "ButtonRate"}},
        {R"({"more_games_url_1": "https://example.com/more"})",
         {"ButtonSettings", "ButtonMoreGames"}},
        {R"({"rate_url_android": "https://example.com/rate",
             "more_games_url_1": "https://example.com/more"})",
         {"ButtonSettings", "ButtonMoreGames", "ButtonRate"}},
    };
    for (const Case& c : cases) {
        Settings::Clear();
        // The settings must be in place before Game is built, because its constructor already
        // loads the home screen.
        Settings::Merge(c.settings, "test");
        Game g;
        std::vector<std::pair<float, std::string>> row;
        for (const char* name : {"ButtonSettings", "ButtonMoreGames", "ButtonRate"}) {
            Object* o = g.scene().Find(name);
            ASSERT_NE(o, nullptr) << name;
            // A hidden button is still found by name, so it is the active state that decides
            // whether it belongs to the row.
            if (!o->ActiveInHierarchy()) continue;
            EXPECT_TRUE(o->GetComponent<UiButton>()->interactable) << c.settings << " " << name;
            // The negated x makes an ascending sort run from right to left: buttons at 3 and 1.95
            // sort as -3 and -1.95.
            row.push_back({-o->Position().x, name});
        }
        std::sort(row.begin(), row.end());
        std::vector<std::string> shown;
        for (size_t i = 0; i < row.size(); ++i) {
            shown.push_back(row[i].second);
            if (i > 0) {
                // Even spacing shows that no gap is left: without the button for more games, the
                // rating button takes its place.
                EXPECT_NEAR(row[i].first - row[i - 1].first, 1.05f, 1e-3f) << c.settings;
            }
        }
        EXPECT_EQ(shown, c.shown) << c.settings;
    }
    Settings::Clear();
}

// The home screen reads the stored configuration and refreshes it from the server; what it
// carries stays in force on the other screens.
TEST(ShellScenario, TheHomeScreenFetchesTheConfigurationAndAppliesIt) {
    // Atomic because the handler may run on another thread than the test.
    std::atomic<int> configRequests{0};
    LocalHttpServer server([&configRequests](const std::string& path) {
        // Other paths are refused and not counted, so the count below stands for configuration
        // requests alone.
        if (path != "/api/v1/config.txt") return LocalHttpServer::Reply::Status(404, "");
        ++configRequests;
        return LocalHttpServer::Reply::Ok(R"({"rewardedVideoAmount": 25})");
    });
    // The root, the version and the file name together form the path the handler accepts. The
    // server picks its own address, so the text is put together at run time.
    Settings::Merge(R"({"versionAPI": "v1", "rootUrl": ")" + server.Url("/api/") + "\"}",
                    "test settings");
    Game g;
    ASSERT_NE(g.scene().FindComponent<RemoteConfig>(), nullptr)
        << "the home screen holds the configuration";
    // Waits for at most 400 rounds of 5 ms, about two seconds, so a lost reply fails the checks
    // below and does not hang the test.
    for (int frame = 0; frame < 400 && Http::Shared().Pending() > 0; ++frame) {
        Http::Shared().DeliverCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(configRequests, 1);
    // The argument 10 is the fallback amount, so 25 can only come from the server's reply.
    EXPECT_EQ(RemoteConfig::Config(g.scene()).RubiesPerVideo(10), 25);
    g.Tap("ButtonPlay");
    g.engine.RunFor(1);
    ASSERT_EQ(g.engine.SceneIndex(), ShellScenes::kMap);
    // The map has no configuration component of its own, so the value read next must have outlived
    // the home scene.
    EXPECT_EQ(g.scene().FindComponent<RemoteConfig>(), nullptr);
    EXPECT_EQ(RemoteConfig::Config(g.scene()).RubiesPerVideo(10), 25)
        << "kept for the next screens";
    Settings::Clear();
}
