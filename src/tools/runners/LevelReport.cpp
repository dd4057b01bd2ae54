/*
 * Snapshots a level's counters into a flat report and prints that as a single JSON line. Of works
 * at any moment of a run: a level without a result gives its running score and stays "playing", a
 * word LevelRun later overwrites when the run was cut short. Boss figures and skill enter the line
 * only when there are any.
 */
#include "tools/runners/LevelReport.h"

#include <cstdio>

#include "platform/Engine.h"
#include "play/level/BattleView.h"
#include "play/level/LevelPlay.h"

LevelReport LevelReport::Of(const LevelPlay* level, const Engine& engine, int levelNumber,
                            uint64_t seed, double wallMs) {
    LevelReport r;
    r.level = levelNumber;
    r.seed = seed;
    r.result = "playing";
    r.frames = engine.frame();
    r.simSeconds = engine.Time();
    r.wallMs = wallMs;
    if (!level) return r;
    if (level->result) {
        r.result = level->result->isWin ? "won" : "lost";
        r.score = level->result->score;
        r.stars = level->result->numStars;
    } else {
        r.score = level->score.Points();
    }
    r.shots = level->stats.shots;
    r.explosions = level->stats.explosions;
    r.maxCombo = level->stats.maxCombo;
    r.fallen = level->fallenBalls;
    // Without explosions lastScoreAt stays 0, whatever lastExplosionTime holds then.
    if (level->stats.explosions > 0) r.lastScoreAt = level->lastExplosionTime;
    if (const auto* battle = level->scene().FindComponent<BattleViewSource>()) {
        BattleViewSource::Figures f = battle->Summary();
        r.bosses = f.bosses;
        r.bossesBeaten = f.beaten;
        r.bossLivesLeft = f.livesLeft;
    }
    return r;
}

std::string LevelReport::ToJson() const {
    // Game time over real time: 90 simulated seconds in 1500 ms give 60. A wall time of 0 gives 0
    // instead of a division by zero.
    double speedup = wallMs > 0 ? simSeconds * 1000.0 / wallMs : 0;
    char bossFigures[96] = "";
    if (bosses > 0) {
        std::snprintf(bossFigures, sizeof bossFigures,
                      ",\"bosses\":%d,\"bosses_beaten\":%d,\"boss_lives_left\":%d", bosses,
                      bossesBeaten, bossLivesLeft);
    }
    char botSkill[32] = "";
    if (!skill.empty()) {
        std::snprintf(botSkill, sizeof botSkill, ",\"skill\":\"%s\"", skill.c_str());
    }
    char line[672];
    // bossFigures and botSkill bring their own leading comma, so an empty one leaves the JSON well
    // formed.
    std::snprintf(line, sizeof line,
                  "{\"level\":%d,\"seed\":%llu,\"result\":\"%s\",\"score\":%d,\"stars\":%d,"
                  "\"shots\":%d,\"explosions\":%d,\"max_combo\":%d,\"fallen\":%d,"
                  "\"last_score_at\":%.3f%s,"
                  "\"sim_seconds\":%.3f,\"frames\":%lld,\"wall_ms\":%.1f,\"speedup\":%.0f%s}",
                  level, static_cast<unsigned long long>(seed), result.c_str(), score, stars, shots,
                  explosions, maxCombo, fallen, lastScoreAt, bossFigures, simSeconds,
                  static_cast<long long>(frames), wallMs, speedup, botSkill);
    return line;
}
