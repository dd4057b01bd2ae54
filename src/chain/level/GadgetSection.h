#pragma once
#include <optional>
#include <vector>

#include "platform/Vec3.h"

// The level-wide gadgets a level may hold, on any level: the ultimate meter, a countdown bomb,
// a level clock with its time bonuses, and ruby boxes. Plain data; the boss library gives it
// behaviour.
struct GadgetSection {
    struct Clock {
        int timed = 0;
        // True: the level is won when the time runs out; false: it is lost.
        bool winsWhenTimeRunsOut = false;
    };
    bool ultimate = false;
    std::optional<Vec3> countdownBomb;
    std::optional<Clock> clock;
    std::vector<Vec3> timeBonuses;
    std::vector<Vec3> rubyBoxes;

    bool Any() const {
        return ultimate || countdownBomb || clock || !timeBonuses.empty() || !rubyBoxes.empty();
    }
};
