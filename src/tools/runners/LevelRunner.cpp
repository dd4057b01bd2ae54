#include "tools/runners/LevelRunner.h"

#include <chrono>

#include "boss/gadget/GadgetView.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelPlay.h"
#include "scenes/level/LevelScene.h"
#include "shell/core/ContentDir.h"
#include "shell/prefs/Progress.h"
#include "tools/bot/Bot.h"
#include "tools/runners/StuckWatch.h"

Bot& LevelRunner::AddBot(Scene& scene, BotSkill skill, uint64_t seed) {
    auto& bot = scene.CreateObject("Bot").AddComponent<Bot>();
    bot.describeGadgets = [&scene](FieldView& view) { GadgetView::Describe(scene, view); };
    bot.SetSkill(skill, seed);
    return bot;
}

LevelRunner::Report LevelRunner::Run(Engine& engine, const Options& options) {
    auto started = std::chrono::steady_clock::now();

    LevelSceneSettings settings;
    settings.levelsDirectory =
        options.levelsDirectory.empty() ? ContentDir() + "/levels" : options.levelsDirectory;
    if (options.bot) {
        settings.addPlayer = [skill = options.skill, seed = options.seed](Scene& scene) {
            AddBot(scene, skill, seed);
        };
    }
    // The bot reads and closes hint cards like a new player; a scripted run's timed input was
    // written for the field alone.
    settings.guides = options.bot;
    settings.hud = options.hud;
    RegisterLevelScene(engine, settings);
    engine.random().Seed(options.seed);
    Progress::SetCurrentLevel(options.level);
    engine.LoadSceneNow(LevelScene::kBuildIndex);

    const int64_t maxFrames = GameTime::StepsFor(options.maxSeconds);
    StuckWatch watch(engine, options.bot);
    bool stuck = false;
    while (engine.frame() < maxFrames) {
        engine.Step();
        const LevelPlay* level = LevelPlay::In(engine.scene());
        if (!level || !level->loadError.empty() || level->result) break;
        if (watch.Stuck(*level)) {
            stuck = true;
            break;
        }
    }

    const LevelPlay* level = LevelPlay::In(engine.scene());
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    Report report;
    static_cast<LevelReport&>(report) =
        LevelReport::Of(level, engine, options.level, options.seed, wallMs);
    // The perfect bot's lines stay as they always were.
    if (options.bot && options.skill != BotSkill::Perfect)
        report.skill = TraitsOf(options.skill).name;
    if (level && !level->loadError.empty()) {
        report.result = "error";
        report.error = level->loadError;
        report.exitCode = kLoadFailed;
    } else if (stuck) {
        report.result = "stuck";
        report.exitCode = kStuck;
    } else if (!level || !level->result) {
        report.result = "timeout";
        report.exitCode = kTimeout;
    }
    return report;
}
