#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/PlayField.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/level/LevelFixture.h"
#include "scenes/level/LevelScene.h"
#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"

namespace {
std::string ShippedLevels() {
    return std::string(CHAINSHOT_CONTENT_DIR) + "/levels";
}

bool Showing(Engine& engine, Guide::Type type) {
    GuideController* guides = GuideController::In(engine.scene());
    if (!guides || !guides->IsAnyShowing()) return false;
    return guides->IsShowing(type);
}
}  // namespace

// The level's hint comes with its picture and text when the level starts, the first time only.
TEST(LevelGuides, EachLevelShowsItsHintOnceAndRecordsTheTip) {
    struct Case {
        int level;
        bool hint;
        Guide::Type type;
    };
    const Case cases[] = {
        {1, false, Guide::Type::TipSkipBall},   {2, true, Guide::Type::TipSkipBall},
        {4, true, Guide::Type::TipSkipBall},    {5, true, Guide::Type::TipSwitchBalls},
        {7, true, Guide::Type::TipSwitchBalls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Preferences::DeleteAll();
        {
            LevelFixture f(c.level, ShippedLevels(), 7, true, true);
            f.engine().Step();
            EXPECT_EQ(Showing(f.engine(), c.type), c.hint);
            EXPECT_EQ(GuideController::In(f.engine().scene())->IsAnyShowing(), c.hint);
            EXPECT_EQ(Preferences::HasKey(PrefKeys::ShowTipLevel(c.level)), c.hint);
            if (!c.hint) continue;
            EXPECT_TRUE(f.run().fieldPaused) << "the chains wait while the player reads";
            f.engine().input().BackPressed();
            f.engine().Step();
            EXPECT_FALSE(GuideController::In(f.engine().scene())->IsAnyShowing());
            EXPECT_FALSE(f.run().fieldPaused);
            EXPECT_FALSE(DialogController::In(f.engine().scene())->IsDialogShowing())
                << "the back key closed the hint, not opened the pause";
            EXPECT_TRUE(Guide::IsDone(c.type));
        }
        LevelFixture again(c.level, ShippedLevels(), 7, true, true);
        again.engine().Step();
        EXPECT_FALSE(Showing(again.engine(), c.type)) << "a hint seen once is never shown again";
    }
}

// Fixture level 1's waves end with pushers: the first one on the field is explained.
TEST(LevelGuides, TheFirstSpecialBallOnTheFieldIsExplainedOnce) {
    Preferences::DeleteAll();
    LevelFixture f(1, LevelFixture::FixtureLevels(), 7, true, true);
    auto pusherInView = [&] {
        for (const auto& ball : f.level().chains[0]->balls) {
            if (ball && ball->type == BallKind::Pusher && PlayField::Contains(ball->Position()))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(f.RunUntil(pusherInView, 60));
    f.RunFor(0.2f);
    ASSERT_TRUE(Showing(f.engine(), Guide::Type::Pusher));
    EXPECT_EQ(f.level().stats.shots, 0);
    f.engine().input().BackPressed();
    f.engine().Step();
    EXPECT_TRUE(Guide::IsDone(Guide::Type::Pusher));
    f.RunFor(2.0f);
    EXPECT_FALSE(GuideController::In(f.engine().scene())->IsAnyShowing()) << "shown once per kind";
}

// A pause that opens over a card (the window lost focus while the player read) is on top: the
// first press closes the pause, the next the card, and the field stays held until both are gone.
TEST(LevelGuides, ThePauseOverACardTakesTheBackKeyFirst) {
    Preferences::DeleteAll();
    LevelFixture f(2, ShippedLevels(), 7, true, true);
    f.engine().Step();
    ASSERT_TRUE(Showing(f.engine(), Guide::Type::TipSkipBall));
    f.engine().ApplicationPause(true);
    f.engine().ApplicationPause(false);
    f.RunFor(1.0f);
    ASSERT_TRUE(DialogController::In(f.engine().scene())->IsDialogShowing(DialogSlot::Pause));
    f.engine().input().BackPressed();
    f.RunFor(0.5f);
    EXPECT_FALSE(DialogController::In(f.engine().scene())->IsDialogShowing());
    EXPECT_TRUE(Showing(f.engine(), Guide::Type::TipSkipBall)) << "the card under the pause stays";
    EXPECT_TRUE(f.run().fieldPaused);
    f.engine().input().BackPressed();
    f.engine().Step();
    EXPECT_FALSE(GuideController::In(f.engine().scene())->IsAnyShowing());
    EXPECT_FALSE(DialogController::In(f.engine().scene())->IsDialogShowing());
    EXPECT_FALSE(f.run().fieldPaused);
}

namespace {
constexpr int kGuideTypes = static_cast<int>(Guide::Type::Stone) + 1;

// The level scene without its cards but with a bare overlay for every hint type, started on
// level `number` (fixture level 1 under that number), so any level can say which hint it asks
// for, card or not.
struct HintProbe {
    NullRender render;
    NullAudio audio;
    Engine engine{render, audio, 7};
    std::vector<Guide*> probes;

    explicit HintProbe(int number) {
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / "chainshot_hint_levels";
        fs::create_directories(dir);
        fs::copy_file(LevelFixture::FixtureLevels() + "/Level_1.json",
                      dir / ("Level_" + std::to_string(number) + ".json"),
                      fs::copy_options::overwrite_existing);
        LevelSceneSettings settings{.levelsDirectory = dir.string(), .guides = false};
        engine.RegisterScene(LevelScene::kBuildIndex, [this, settings](Scene& scene) {
            LevelScene::Build(scene, settings);
            for (int t = 0; t < kGuideTypes; ++t) {
                auto& guide = scene.CreateObject("Probe").AddComponent<Guide>();
                guide.type = static_cast<Guide::Type>(t);
                guide.content = &scene.CreateObject("Shown", &guide.object());
                guide.content->SetActive(false);
                probes.push_back(&guide);
            }
        });
        Progress::SetCurrentLevel(number);
        engine.LoadSceneNow(LevelScene::kBuildIndex);
        engine.Step();
    }

    std::vector<Guide::Type> Shown() const {
        std::vector<Guide::Type> out;
        for (const Guide* g : probes) {
            if (g->content->IsActiveSelf()) out.push_back(g->type);
        }
        return out;
    }
};
}  // namespace

// The level number picks at most one hint, which is shown and marks the level's tip as shown;
// a few levels only mark the tip, and every other level does neither.
TEST(LevelGuides, TheLevelNumberPicksItsHint) {
    using G = Guide::Type;
    struct Row {
        std::vector<int> levels;
        std::optional<G> hint;
        bool tip;
    };
    const Row rows[] = {
        {{2, 4}, G::TipSkipBall, true},
        {{5, 7, 34444}, G::TipSwitchBalls, true},
        {{10, 20, 30}, G::GreenBoss, true},
        {{15, 35, 44, 50}, G::TimeBomb, true},
        {{29, 48}, G::Balloon, true},
        {{210, 220, 230}, G::IceBoss, true},
        {{310, 320, 330}, G::Boss, true},
        {{2500, 3500, 7000}, G::Ice, true},
        {{19, 120, 130, 140}, std::nullopt, true},
        {{1, 3, 6, 8, 9, 11, 12, 14, 21, 40, 3333}, std::nullopt, false},
    };
    for (const Row& row : rows) {
        for (int level : row.levels) {
            SCOPED_TRACE(level);
            Preferences::DeleteAll();
            HintProbe probe(level);
            ASSERT_TRUE(LevelPlay::In(probe.engine.scene())->loadError.empty());
            std::vector<G> expected;
            if (row.hint) expected.push_back(*row.hint);
            EXPECT_EQ(probe.Shown(), expected);
            EXPECT_EQ(Preferences::GetBool(PrefKeys::ShowTipLevel(level), false), row.tip);
        }
    }
}
