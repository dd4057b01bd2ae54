#pragma once

class Engine;
class LevelPlay;

// Watches a running level for the two ways it can stop being playable: a field that stays
// out of its calm state with no ball in flight, and, where someone is meant to play, no shot
// leaving for a long time (a ball that never lands, a loop of dialogs).
class StuckWatch {
public:
    static constexpr float kUnsettledSeconds = 10.0f;
    static constexpr float kNoShotSeconds = 60.0f;

    StuckWatch(const Engine& engine, bool expectsShots, float noShotSeconds = kNoShotSeconds)
        : engine_(engine), expectsShots_(expectsShots), noShotSeconds_(noShotSeconds) {}

    // Called after every step; true once the level is stuck.
    bool Stuck(const LevelPlay& level);

private:
    const Engine& engine_;
    bool expectsShots_;
    float noShotSeconds_;
    int unsettledFrames_ = 0;
};
