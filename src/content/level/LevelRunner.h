#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Engine;

// Plays one level headless until it ends and reports it as one JSON line.
class LevelRunner {
public:
    static constexpr float kDefaultMaxSeconds = 1800.0f;
    // A field that stays out of its calm state this long with no ball in flight is stuck.
    static constexpr float kStuckSeconds = 10.0f;

    enum ExitCode { kFinished = 0, kTimeout = 1, kLoadFailed = 2, kStuck = 3 };

    struct Options {
        int level = 1;
        uint64_t seed = 1;
        bool bot = true;  // without the bot the chains just roll in (watch)
        float maxSeconds = kDefaultMaxSeconds;
        std::string levelsDirectory;  // empty: the shipped levels
    };

    struct Report {
        int level = 0;
        uint64_t seed = 0;
        std::string result;  // "won", "lost", "timeout", "stuck" or "error"
        int score = 0;
        int stars = 0;
        int shots = 0;
        int explosions = 0;
        int maxCombo = 0;
        int fallen = 0;
        double simSeconds = 0;
        int64_t frames = 0;
        double wallMs = 0;
        std::string error;
        int exitCode = kFinished;

        std::string ToJson() const;
    };

    // The engine should be fresh: the runner registers and loads the level scene on it.
    static Report Run(Engine& engine, const Options& options);
};
