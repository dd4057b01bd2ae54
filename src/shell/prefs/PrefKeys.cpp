/*
 * Builds the names of preferences that belong to a level, booster, guide, action, version or
 * package, and tells from a name alone how its value is encoded. The builders and kTable describe
 * the same names from two sides, so a changed prefix or suffix has to be changed in both, or
 * EncodingOf answers Unknown or another row's encoding. Names are also what stored values are
 * found by: a renamed key leaves the old value behind unread.
 */
#include "shell/prefs/PrefKeys.h"

#include <string_view>

namespace {

// A key is a fixed text, or a prefix and a suffix around a number or name.
struct KeyPattern {
    // In an exact row this is the entire key, and the suffix is not looked at.
    std::string_view prefix;
    std::string_view suffix;
    bool exact;
    PrefEncoding encoding;
};

using E = PrefEncoding;

// Exact names first: "ask_rate_time" would also match the "_time" suffix.
constexpr KeyPattern kTable[] = {
    {"current_level", "", true, E::EncryptedInt},
    {"unlocked_level", "", true, E::EncryptedInt},
    {"coins", "", true, E::EncryptedInt},
    {"levelCanon", "", true, E::EncryptedInt},
    {"sound_enabled", "", true, E::EncryptedBool},
    {"music_enabled", "", true, E::EncryptedBool},
    {"rate_game", "", true, E::EncryptedBool},
    {"remove_ads", "", true, E::EncryptedBool},
    {"fullscreen", "", true, E::EncryptedBool},
    {"relaxed_speed", "", true, E::EncryptedBool},
    {"aim_guide", "", true, E::EncryptedBool},
    {"high_contrast_balls", "", true, E::EncryptedBool},
    {"reduced_flashing", "", true, E::EncryptedBool},
    {"analytics_enabled", "", true, E::EncryptedBool},
    {"music_volume", "", true, E::PlainNumber},
    {"effects_volume", "", true, E::PlainNumber},
    {"window_x", "", true, E::PlainNumber},
    {"window_y", "", true, E::PlainNumber},
    {"window_width", "", true, E::PlainNumber},
    {"window_height", "", true, E::PlainNumber},
    {"ask_rate_time", "", true, E::PlainNumber},
    {"videoclick", "", true, E::PlainInt},
    {"num_star_level_", "", false, E::EncryptedInt},
    {"best_score_level_", "", false, E::EncryptedInt},
    {"relaxed_star_level_", "", false, E::EncryptedBool},
    {"num_attempt_level_", "", false, E::EncryptedInt},
    {"show_tip_level_", "", false, E::EncryptedBool},
    {"booster_", "_number", false, E::EncryptedInt},
    {"is_guide_", "_done", false, E::EncryptedBool},
    {"game_config_", "", false, E::PlainText},
    {"promotes_", "", false, E::PlainText},
    {"", "_rewarded", false, E::EncryptedBool},
    {"", "_clicked_install", false, E::EncryptedBool},
    {"", "_time", false, E::PlainNumber},
};

bool Matches(const KeyPattern& pattern, std::string_view key) {
    if (pattern.exact) return key == pattern.prefix;
    // The strict > demands at least one character between prefix and suffix, and keeps the two
    // from sharing characters. "booster_" is 8 long and "_number" 7, so "booster_3_number" (16)
    // matches while "booster__number" (15) does not.
    return key.size() > pattern.prefix.size() + pattern.suffix.size() &&
           key.starts_with(pattern.prefix) && key.ends_with(pattern.suffix);
}

}  // namespace

std::string PrefKeys::NumStarLevel(int level) {
    return "num_star_level_" + std::to_string(level);
}
std::string PrefKeys::BestScoreLevel(int level) {
    return "best_score_level_" + std::to_string(level);
}
std::string PrefKeys::RelaxedStarLevel(int level) {
    return "relaxed_star_level_" + std::to_string(level);
}
std::string PrefKeys::NumAttemptLevel(int level) {
    return "num_attempt_level_" + std::to_string(level);
}
std::string PrefKeys::ShowTipLevel(int level) {
    return "show_tip_level_" + std::to_string(level);
}
std::string PrefKeys::BoosterCountBadge(int boosterId) {
    return "booster_" + std::to_string(boosterId) + "_number";
}
std::string PrefKeys::GuideDone(const std::string& guideTypeName) {
    return "is_guide_" + guideTypeName + "_done";
}
// ActionTime("ask_rate") gives the same key as ASK_RATE_TIME, so the two share one value.
std::string PrefKeys::ActionTime(const std::string& action) {
    return action + "_time";
}
std::string PrefKeys::GameConfig(const std::string& versionApi) {
    return "game_config_" + versionApi;
}
std::string PrefKeys::Promotes(const std::string& versionApi) {
    return "promotes_" + versionApi;
}
std::string PrefKeys::Rewarded(const std::string& package) {
    return package + "_rewarded";
}
std::string PrefKeys::ClickedInstall(const std::string& package) {
    return package + "_clicked_install";
}

// Takes the first row that fits, so row order decides between overlapping patterns:
// "game_config_2_time" is PlainText by its prefix before the "_time" row is reached. A name no row
// fits is not an error here.
PrefEncoding PrefKeys::EncodingOf(const std::string& key) {
    for (const KeyPattern& pattern : kTable) {
        if (Matches(pattern, key)) return pattern.encoding;
    }
    return PrefEncoding::Unknown;
}
