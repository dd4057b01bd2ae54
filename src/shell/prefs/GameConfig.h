#pragma once
#include <optional>
#include <string>

#include "shell/prefs/AdUnitIds.h"

// The remotely updatable game configuration.
struct GameConfig {
    // Bounds of what a configuration may set; a document beyond them is refused whole.
    static constexpr int kMaxPeriodSeconds = 24 * 60 * 60;
    static constexpr int kMaxVideoRubies = 100;

    AdUnitIds admob;
    int adPeriod = 0;
    int rewardedVideoPeriod = 0;
    // Rubies a watched rewarded video pays; 0 keeps the game's own amount.
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;

    // Empty for a text that is not a JSON object whose members all have their type and lie in
    // their range (each problem is logged), and for an empty object. Missing or null members
    // keep their zero values; members this build does not know are ignored.
    static std::optional<GameConfig> FromJson(const std::string& text);

    // What a watched rewarded video pays: the configured amount, or `standard` without one.
    int RubiesPerVideo(int standard) const {
        return rewardedVideoAmount > 0 ? rewardedVideoAmount : standard;
    }

    bool operator==(const GameConfig&) const = default;
};
