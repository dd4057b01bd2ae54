#pragma once
#include <array>
#include <string_view>

#include "chain/balls/BallKind.h"

// Constants shared by the chain engine.
struct Const {
    static constexpr float PAUSE_TIME = 5.0f;
    static constexpr float BACKWARD_TIME = 1.3f;
    static constexpr float BACKWARD_TIME_ADS = 5.0f;

    // The ids of the boosters that change the launcher's ball or the chains (all but the
    // rain of bombs, 0).
    static constexpr std::array<int, 5> boosterIDs = {1, 2, 3, 4, 5};
};
