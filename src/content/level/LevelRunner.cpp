/*
 * Loads one level on an engine and steps it until there is a result, a load error, a stuck field
 * or no time left. The result arrives through MainController's callback, while the loop watches
 * for the other endings itself. Afterwards the cause of the ending sets the result word and exit
 * code, and the counters are copied from the controller if there still is one.
 */
#include "content/level/LevelRunner.h"

#include <chrono>
#include <cstdio>

#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "content/ContentDir.h"
#include "content/level/LevelScene.h"
#include "platform/Engine.h"
#include "play/BallShooter.h"
#include "play/CProgress.h"
#include "play/MainController.h"
#include "shell/LevelController.h"

namespace {

bool BallInFlight() {
    BallShooter* shooter = BallShooter::instance;
    Sphere* ball = shooter ? shooter->flyingBall.Get() : nullptr;
    return ball && ball->status == Sphere::Status::Flying;
}

}  // namespace

// The error text and the exit code stay out of the line; a caller reads them from the report.
std::string LevelRunner::Report::ToJson() const {
    double speedup = wallMs > 0 ? simSeconds * 1000.0 / wallMs : 0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"level\":%d,\"seed\":%llu,\"result\":\"%s\",\"score\":%d,\"stars\":%d,"
                  "\"shots\":%d,\"explosions\":%d,\"max_combo\":%d,\"fallen\":%d,"
                  "\"sim_seconds\":%.3f,\"frames\":%lld,\"wall_ms\":%.1f,\"speedup\":%.0f}",
                  level, static_cast<unsigned long long>(seed), result.c_str(), score, stars, shots,
                  explosions, maxCombo, fallen, simSeconds, static_cast<long long>(frames), wallMs,
                  speedup);
    return line;
}

LevelRunner::Report LevelRunner::Run(Engine& engine, const Options& options) {
    auto started = std::chrono::steady_clock::now();
    Report report;
    report.level = options.level;
    report.seed = options.seed;

    LevelSceneSettings settings;
    settings.levelsDirectory =
        options.levelsDirectory.empty() ? ContentDir() + "/levels" : options.levelsDirectory;
    settings.bot = options.bot;
    RegisterLevelScene(engine, settings);
    // The seed and the level number are set before the scene loads, so that loading already works
    // with both.
    engine.random().Seed(options.seed);
    LevelController::SetCurrentLevel(options.level);
    engine.LoadSceneNow(LevelScene::kBuildIndex);

    std::optional<MainController::Result> result;
    MainController* level = MainController::instance;
    // The callback can be attached only now, since the controller comes into being with the scene.
    if (level) level->onResult = [&result](const MainController::Result& r) { result = r; };

    // Both limits are counted in simulation steps, so a slow machine gets no less play than a fast
    // one.
    const int64_t maxFrames = GameTime::StepsFor(options.maxSeconds);
    const int stuckFrames = GameTime::StepsFor(kStuckSeconds);
    int unsettledFrames = 0;
    bool stuck = false;
    while (!result && engine.frame() < maxFrames) {
        engine.Step();
        if (MainController::instance && !MainController::instance->loadError.empty()) break;
        // Only an unbroken run counts: one calm frame, or one with a ball in flight, starts it
        // again from zero.
        unsettledFrames = (!GameState::IsNormal() && !BallInFlight()) ? unsettledFrames + 1 : 0;
        if (unsettledFrames > stuckFrames) {
            stuck = true;
            break;
        }
    }

    // Fetched again, as the controller from before the loop may no longer be the current one.
    level = MainController::instance;
    if (level && !level->loadError.empty()) {
        report.result = "error";
        report.error = level->loadError;
        report.exitCode = kLoadFailed;
    } else if (stuck) {
        report.result = "stuck";
        report.exitCode = kStuck;
    } else if (!result) {
        report.result = "timeout";
        report.exitCode = kTimeout;
    } else {
        // A lost level is a finished run as well, so the exit code stays kFinished for both
        // outcomes.
        report.result = result->isWin ? "won" : "lost";
        report.score = result->score;
        report.stars = result->numStars;
    }
    if (level) {
        if (!result)
            report.score = level->progress ? static_cast<int>(level->progress->Current()) : 0;
        report.shots = level->stats.shots;
        report.explosions = level->stats.explosions;
        report.maxCombo = level->stats.maxCombo;
        report.fallen = level->numBallFallHoles;
    }
    report.frames = engine.frame();
    report.simSeconds = engine.Time();
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return report;
}
