#pragma once
#include <optional>
#include <string>

#include "shell/Admob.h"

// The remotely updatable game configuration.
struct GameConfig {
    Admob admob;
    int adPeriod = 0;
    int rewardedVideoPeriod = 0;
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;

    // Empty for a text that is not a JSON object of these members (the reason is logged) or
    // an empty object. Missing members keep their zero values.
    static std::optional<GameConfig> FromJson(const std::string& text);

    bool operator==(const GameConfig&) const = default;
};
