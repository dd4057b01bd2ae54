#pragma once
#include <cstdint>

#include "platform/GameTime.h"

class Scene;

// Counts the steps in which the level is being played, for gadgets that end a level: it stands
// still while the field is paused behind a dialog or a video and once the level is over, so no
// clock runs out unseen.
class PlaySteps {
public:
    // True while the level of `scene` is played and its field is not paused.
    static bool Running(const Scene& scene);

    // A wait begun in a component's `Start` is due exactly `seconds` later: the step count of
    // that frame is only added after its `Update` has looked.
    void Wait(int seconds) { due_ = now_ + int64_t{seconds} * GameTime::kStepsPerSecond; }
    bool Due() const { return now_ >= due_; }
    void Advance() { ++now_; }

private:
    int64_t now_ = 0;
    int64_t due_ = 0;
};
