#pragma once
#include <cstdint>
#include <string>

class Engine;
class LevelPlay;

// What a run of one level came to, as one JSON line: for the headless bot and for scripted
// runs, which can then check what they did.
struct LevelReport {
    int level = 0;
    uint64_t seed = 0;
    // "won" or "lost" once the level has its result; before that "playing", or what cut the
    // run short: "timeout", "stuck" or "error".
    std::string result;
    int score = 0;
    int stars = 0;
    int shots = 0;
    int explosions = 0;
    int maxCombo = 0;
    int fallen = 0;
    // Game seconds at the level's latest group explosion, 0 when none: what the player waited
    // after their last scoring shot is simSeconds minus this.
    double lastScoreAt = 0;
    // Boss levels only (no bosses: the line has no boss figures).
    int bosses = 0;
    int bossesBeaten = 0;
    int bossLivesLeft = 0;
    double simSeconds = 0;
    // The bot's skill below perfect; empty for the perfect bot, a script or nobody.
    std::string skill;
    int64_t frames = 0;
    double wallMs = 0;
    std::string error;

    // The level as it stands: its result when it has one, else "playing" with the score
    // counted so far. A missing level controller (the scene was left) reports nothing more
    // than the run's time.
    static LevelReport Of(const LevelPlay* level, const Engine& engine, int levelNumber,
                          uint64_t seed, double wallMs);
    std::string ToJson() const;
};
