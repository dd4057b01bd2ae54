#pragma once
#include <chrono>
#include <cstdint>

#include "tools/runners/LevelRunner.h"
#include "tools/runners/StuckWatch.h"

class Engine;

// One level played headless on its own engine, a step at a time, so that a caller can step
// several side by side; LevelRunner::Run plays one to its end.
class LevelRun {
public:
    // Registers and loads the level scene on `engine`, which should be fresh.
    LevelRun(Engine& engine, const LevelRunner::Options& options);

    // Plays one step; false, without stepping, once the level has ended, failed to load, got
    // stuck or used up its time.
    bool Step();
    // What the run has come to, as the runner reports it.
    LevelRunner::Report Report() const;

private:
    Engine& engine_;
    LevelRunner::Options options_;
    std::chrono::steady_clock::time_point started_;
    int64_t maxFrames_;
    StuckWatch watch_;
    bool stuck_ = false;
    bool over_ = false;
};
