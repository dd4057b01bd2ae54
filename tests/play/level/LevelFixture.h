#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"
#include "play/launcher/Launcher.h"
#include "play/level/LevelPlay.h"
#include "play/score/ScoreLabel.h"
#include "scenes/level/LevelScene.h"
#include "shell/core/RunState.h"
#include "shell/prefs/Progress.h"

// The level scene built headless from a fixture level, stepped frame by frame. The result is
// captured instead of leaving for the map.
class LevelFixture {
public:
    static std::string FixtureLevels() {
        return std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/play";
    }

    explicit LevelFixture(int levelNumber, std::string levelsDirectory = FixtureLevels(),
                          uint64_t seed = 7, bool mustLoad = true, bool guides = false,
                          bool firstUseGuides = false)
        : engine_(render_, audio_, seed),
          mustLoad_(mustLoad),
          guides_(guides),
          firstUseGuides_(firstUseGuides) {
        PlayLevel(levelNumber, std::move(levelsDirectory));
    }
    // The next level of the same run: the engine, and so the run state, stay; the result
    // counters start again.
    void PlayLevel(int levelNumber, std::string levelsDirectory = FixtureLevels()) {
        LevelSceneSettings settings;
        settings.levelsDirectory = std::move(levelsDirectory);
        settings.guides = guides_;
        settings.firstUseGuides = firstUseGuides_;
        RegisterLevelScene(engine_, settings);
        Progress::SetCurrentLevel(levelNumber);
        result.reset();
        results = 0;
        continueOffers = 0;
        engine_.LoadSceneNow(LevelScene::kBuildIndex);
        level().onResult = [this](const LevelPlay::Result& r) {
            result = r;
            ++results;
        };
        // The continue offer would hold the field until answered; scenarios count it instead.
        level().onContinueOffer = [this] { ++continueOffers; };
        engine_.Step();
        if (mustLoad_ && !level().loadError.empty()) ADD_FAILURE() << level().loadError;
    }
    // Whatever a scenario did, the field must come back to rest.
    ~LevelFixture() {
        // A scene left for the map plays no level, so nothing is under way in it.
        EXPECT_TRUE(RunUntil(
            [this] {
                const LevelState* level = LevelScope::In(engine_.scene());
                return !level || level->play.IsCalm();
            },
            kSettleSeconds))
            << "the play state did not return to Normal";
    }
    static constexpr float kSettleSeconds = 5;

    Engine& engine() { return engine_; }
    LevelState& state() { return *LevelScope::In(engine_.scene()); }
    RunState& run() { return RunState::Of(engine_); }
    PlayState& play() { return state().play; }
    LevelWideEffects& effects() { return *engine_.scene().FindComponent<LevelWideEffects>(); }
    LevelPlay& level() { return *LevelPlay::In(engine_.scene()); }
    Launcher& shooter() { return *Launcher::In(engine_.scene()); }
    // The score as the HUD shows it.
    int ShownScore() { return engine_.scene().FindComponent<ScoreLabel>()->Number(); }
    void RunFor(float seconds) { engine_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        int frames = GameTime::StepsFor(maxSeconds);
        for (int i = 0; i < frames && !done(); ++i)
            engine_.Step();
        return done();
    }

    std::optional<LevelPlay::Result> result;
    int results = 0;
    int continueOffers = 0;

private:
    NullRender render_;
    NullAudio audio_;
    Engine engine_;
    bool mustLoad_;
    bool guides_;
    bool firstUseGuides_;
};
