/*
 * Takes a snapshot of a level at any moment and prints it as one JSON line. Of copies plain values
 * out of the engine and the controller, so ToJson needs neither of them afterwards.
 */
#include "content/level/LevelReport.h"

#include <cstdio>

#include "platform/Engine.h"
#include "play/CProgress.h"
#include "play/MainController.h"

LevelReport LevelReport::Of(const MainController* level, const Engine& engine, int levelNumber,
                            uint64_t seed, double wallMs) {
    LevelReport r;
    r.level = levelNumber;
    r.seed = seed;
    r.result = "playing";
    r.frames = engine.frame();
    r.simSeconds = engine.Time();
    r.wallMs = wallMs;
    // Without a controller the report keeps the engine's figures, the result "playing" and its
    // default counts.
    if (!level) return r;
    if (level->result) {
        r.result = level->result->isWin ? "won" : "lost";
        r.score = level->result->score;
        r.stars = level->result->numStars;
    } else if (const CProgress* bar = level->progress.Get()) {
        // Before the level ends the score is read from the progress bar, with the fraction cut
        // off.
        r.score = static_cast<int>(bar->Current());
    }
    r.shots = level->stats.shots;
    r.explosions = level->stats.explosions;
    r.maxCombo = level->stats.maxCombo;
    r.fallen = level->numBallFallHoles;
    return r;
}

std::string LevelReport::ToJson() const {
    // Simulated time over wall time: 60 simulated seconds in 500 ms give 120. A wall time of zero
    // gives 0 instead of a division by zero.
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
