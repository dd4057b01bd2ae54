/*
 * Builds a level's chains on a private engine with null render and audio, steps it until every
 * chain has run out or the time limit is reached, and counts spawned and fallen balls. RunAndPrint
 * wraps this for a command: it loads the level, prints the report and turns the outcome into an
 * exit code.
 */
#include "tools/runners/WatchRunner.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "chain/Chain.h"
#include "chain/level/ChainScene.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullRender.h"

namespace {

constexpr int kLevelScene = 2;

// An empty chain alone is not enough, because another wave may still be due; allWavesEntered
// settles that. A scene with no chains counts as run out.
bool ChainsRanOut(const Scene& scene) {
    auto controllers = scene.FindComponents<Chain>();
    if (controllers.empty()) return true;
    for (const Chain* c : controllers) {
        if (!c->allWavesEntered || !c->balls.empty()) return false;
    }
    return true;
}

}  // namespace

std::string WatchReport::ToJson() const {
    char line[320];
    std::snprintf(line, sizeof line,
                  "{\"level\":%d,\"seed\":%llu,\"balls_spawned\":%d,\"balls_fallen\":%d,"
                  "\"sim_seconds\":%.3f,\"frames\":%lld,\"wall_ms\":%.1f,\"finished\":%s}",
                  level, static_cast<unsigned long long>(seed), ballsSpawned, ballsFallen,
                  simSeconds, static_cast<long long>(frames), wallMs, finished ? "true" : "false");
    return line;
}

WatchReport WatchRunner::Run(int levelNumber, const LevelDefinition& level, uint64_t seed,
                             float maxSeconds) {
    auto started = std::chrono::steady_clock::now();
    WatchReport report;
    report.level = levelNumber;
    report.seed = seed;

    {
        NullRender render;
        NullAudio audio;
        Engine engine(render, audio, seed);
        // The callback refers to level and report, which both outlive the engine in this block.
        engine.RegisterScene(kLevelScene, [&level, &report](Scene& s) {
            ChainScene::Build(s, level);
            // No level play controller counts fallen balls here, so this run does.
            LevelScope::In(s)->events.ballFell = [&report](Ball&) { ++report.ballsFallen; };
        });
        engine.LoadSceneNow(kLevelScene);
        const int64_t maxFrames = GameTime::StepsFor(maxSeconds);
        // One step first, so the controllers have started their wave schedules.
        do {
            engine.Step();
        } while (!ChainsRanOut(engine.scene()) && engine.frame() < maxFrames);
        // Asked again because the loop may have stopped on the frame limit; chains that ran out on
        // that very last step still count as finished.
        report.finished = ChainsRanOut(engine.scene());
        report.frames = engine.frame();
        report.simSeconds = engine.Time();
        for (const Chain* c : engine.scene().FindComponents<Chain>()) {
            report.ballsSpawned += c->spawnedCount;
        }
    }
    // Taken after the block closes, so setup, play and engine teardown are all included.
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return report;
}

int WatchRunner::RunAndPrint(int levelNumber, uint64_t seed,
                             const std::filesystem::path& levelsDirectory, std::ostream& out,
                             std::ostream& err, float maxSeconds) {
    LevelLoadResult loaded = LevelLoader::Load(levelNumber, levelsDirectory);
    if (!loaded) {
        // Nothing goes to out in this case, so its reader gets either one report line or nothing.
        for (const auto& line : loaded.errors) {
            err << line << '\n';
        }
        return 2;
    }
    WatchReport report = Run(levelNumber, *loaded.definition, seed, maxSeconds);
    out << report.ToJson() << '\n';
    return report.finished ? 0 : 1;
}
