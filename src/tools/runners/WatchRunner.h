#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

struct LevelDefinition;

// What a watched run saw.
struct WatchReport {
    int level = 0;
    uint64_t seed = 0;
    int ballsSpawned = 0;  // balls that count as fallen when they reach the hole
    int ballsFallen = 0;
    double simSeconds = 0;
    int64_t frames = 0;
    double wallMs = 0;
    // Every wave entered and every chain ran out before the time limit.
    bool finished = false;

    // One JSON line.
    std::string ToJson() const;
};

// Plays a level headless without any shots: the waves roll in and run into the hole.
class WatchRunner {
public:
    static constexpr float kDefaultMaxSeconds = 3600.0f;

    static WatchReport Run(int levelNumber, const LevelDefinition& level, uint64_t seed,
                           float maxSeconds = kDefaultMaxSeconds);
    // Loads Level_N from `levelsDirectory`, runs it and prints the report line to `out`.
    // Exit code: 0 finished, 1 still running at the time limit, 2 the level did not load
    // (its problems go to `err`).
    static int RunAndPrint(int levelNumber, uint64_t seed,
                           const std::filesystem::path& levelsDirectory, std::ostream& out,
                           std::ostream& err, float maxSeconds = kDefaultMaxSeconds);
};
