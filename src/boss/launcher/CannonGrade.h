#pragma once
#include <vector>

#include "platform/Component.h"

// Picks the launcher's grade from the player's progress when a level is made: 1, and one more
// for each threshold in a row that the level being played is above, at most one fewer than
// the thresholds. The grade is stored under "levelCanon" and kept for the run. It is worked out
// at once rather than one grade per frame, so the entrance and the first idle already wear the
// final skin.
class CannonGrade : public Component {
public:
    // `levelPlayed` is the level being played; 0 takes it from the player's progress.
    explicit CannonGrade(std::vector<int> thresholds, int levelPlayed = 0)
        : level(levelPlayed), thresholds_(std::move(thresholds)) {}

    int level = 1;

    void Awake() override;
    // The same climb, one grade a step: it finds nothing left once Awake has climbed.
    void Update() override;

private:
    // One grade up, if the thresholds allow it; false when they do not.
    bool Climb();

    std::vector<int> thresholds_;
};
