#pragma once
#include <cstdint>
#include <string>

#include "tools/bot/BotSkill.h"
#include "tools/runners/LevelReport.h"

class Bot;
class Engine;
class Scene;

// Plays one level headless until it ends and reports it as one JSON line. A level that can
// no longer be played (StuckWatch) is reported as stuck rather than left to the time limit.
class LevelRunner {
public:
    static constexpr float kDefaultMaxSeconds = 1800.0f;

    enum ExitCode { kFinished = 0, kTimeout = 1, kLoadFailed = 2, kStuck = 3 };

    struct Options {
        int level = 1;
        uint64_t seed = 1;
        bool bot = true;  // without the bot the chains just roll in (watch)
        BotSkill skill = BotSkill::Perfect;
        float maxSeconds = kDefaultMaxSeconds;
        std::string levelsDirectory;  // empty: the shipped levels
        // The report comes from the level itself, so the HUD may be left out.
        bool hud = true;
        // Hint cards, which the bot reads and closes like a new player. Left out, the run
        // neither waits on them nor marks them seen in the player's preferences.
        bool guides = true;
    };

    struct Report : LevelReport {
        int exitCode = kFinished;
    };

    // The engine should be fresh: the runner registers and loads the level scene on it.
    static Report Run(Engine& engine, const Options& options);

    // Puts the built-in bot into a level scene, seeing the level's gadgets as the HUD shows
    // them; below perfect its misses are drawn from `seed`.
    static Bot& AddBot(Scene& scene, BotSkill skill = BotSkill::Perfect, uint64_t seed = 1);
};
