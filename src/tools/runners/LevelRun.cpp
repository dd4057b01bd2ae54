/*
 * Drives one level on the caller's engine: the constructor registers, seeds and loads the scene,
 * Step advances it and notices when it should end, and Report turns the state into a result and
 * exit code. over_ latches the end, so later Step calls leave the engine alone; stuck_ remembers
 * the one ending the level itself does not record.
 */
#include "tools/runners/LevelRun.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "play/level/LevelPlay.h"
#include "scenes/level/LevelScene.h"
#include "shell/core/ContentDir.h"
#include "shell/prefs/Progress.h"

LevelRun::LevelRun(Engine& engine, const LevelRunner::Options& options)
    : engine_(engine),
      options_(options),
      started_(std::chrono::steady_clock::now()),
      maxFrames_(GameTime::StepsFor(options.maxSeconds)),
      watch_(engine, options.bot) {
    LevelSceneSettings settings;
    settings.levelsDirectory =
        options.levelsDirectory.empty() ? ContentDir() + "/levels" : options.levelsDirectory;
    if (options.bot) {
        // Copies of skill and seed travel with the callback, so it does not need the caller's
        // options to stay alive.
        settings.addPlayer = [skill = options.skill, seed = options.seed](Scene& scene) {
            LevelRunner::AddBot(scene, skill, seed);
        };
    }
    // The bot reads and closes hint cards like a new player; a scripted run's timed input was
    // written for the field alone.
    settings.guides = options.bot && options.guides;
    settings.hud = options.hud;
    settings.level = options.level;
    RegisterLevelScene(engine, settings);
    engine.random().Seed(options.seed);
    Progress::SetCurrentLevel(options.level);
    engine.LoadSceneNow(LevelScene::kBuildIndex);
}

bool LevelRun::Step() {
    if (over_ || engine_.frame() >= maxFrames_) return false;
    engine_.Step();
    const LevelPlay* level = LevelPlay::In(engine_.scene());
    // A level controller that has gone ends the run too, and a result reached on this step wins
    // over the stuck check.
    if (!level || !level->loadError.empty() || level->result) {
        over_ = true;
    } else if (watch_.Stuck(*level)) {
        stuck_ = true;
        over_ = true;
    }
    return !over_;
}

LevelRunner::Report LevelRun::Report() const {
    const LevelPlay* level = LevelPlay::In(engine_.scene());
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_)
            .count();
    LevelRunner::Report report;
    // Assigns only the base part, so exitCode keeps kFinished unless a branch below changes it;
    // won and lost levels both leave with 0.
    static_cast<LevelReport&>(report) =
        LevelReport::Of(level, engine_, options_.level, options_.seed, wallMs);
    // The perfect bot's lines stay as they always were.
    if (options_.bot && options_.skill != BotSkill::Perfect)
        report.skill = TraitsOf(options_.skill).name;
    if (level && !level->loadError.empty()) {
        report.result = "error";
        report.error = level->loadError;
        report.exitCode = LevelRunner::kLoadFailed;
    } else if (stuck_) {
        report.result = "stuck";
        report.exitCode = LevelRunner::kStuck;
    } else if (!level || !level->result) {
        // Also what a report taken in mid-run says, since there is no result yet.
        report.result = "timeout";
        report.exitCode = LevelRunner::kTimeout;
    }
    return report;
}
