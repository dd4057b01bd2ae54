#pragma once
#include <optional>
#include <vector>

#include "platform/Vec3.h"

// The level-wide gadgets a level may hold, on any level: the ultimate meter, a countdown bomb,
// a level clock with its time bonuses, ruby boxes and an ice bomb. Plain data; the boss library
// gives it behaviour.
struct GadgetSection {
    struct Clock {
        int timed = 0;
        // True: the level is won when the time runs out; false: it is lost.
        bool winsWhenTimeRunsOut = false;
    };
    // A bomb that shows itself after `delay`, burns its fuse down and then ices the chain balls
    // around it, unless a shot reaches it first.
    struct IceBomb {
        Vec3 at;
        float delay = 0;
        float fuse = 0;
        float blastRadius = 1.5f;
    };
    // The countdown bomb starts from one of the three digits up to `highestStart`, drawn at
    // random; a longer level lets it start higher.
    static constexpr int kDefaultBombStart = 8, kMinBombStart = 3, kMaxBombStart = 19;

    bool ultimate = false;
    std::optional<Vec3> countdownBomb;
    int countdownBombHighestStart = kDefaultBombStart;
    std::optional<Clock> clock;
    std::vector<Vec3> timeBonuses;
    std::vector<Vec3> rubyBoxes;
    std::optional<IceBomb> iceBomb;

    bool Any() const {
        return ultimate || countdownBomb || clock || !timeBonuses.empty() || !rubyBoxes.empty() ||
               iceBomb;
    }
};
