#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/balls/BallKind.h"

// One ball of a listed wave, read from its token in `ballList`.
struct WaveToken {
    static constexpr int kMaxIceLayers = 4;

    // None: the colour generator picks the colour when the ball is made.
    std::optional<BallKind> kind;
    // "n": a colour drawn among all six, whatever the level's colour count.
    bool anyColor = false;
    int iceLayer = 0;

    // Trims the list, then splits at every single white-space character, so two adjacent
    // separators give an empty token (a ball of a generated colour).
    static std::vector<std::string> Split(std::string_view ballList);
    static WaveToken Parse(std::string_view token);
    // Empty when the token is well formed, else what was expected instead ("a digit ...").
    static std::string Problem(std::string_view token);
};
