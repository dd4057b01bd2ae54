#pragma once

// The settings (content/settings.json) the shell reads: store pages (an empty address hides
// its button) and the rubies a win pays.
namespace ShellSettings {
inline constexpr const char* kRateUrl = "rate_url_android";
inline constexpr const char* kMoreGamesUrl1 = "more_games_url_1";
inline constexpr const char* kMoreGamesUrl2 = "more_games_url_2";
inline constexpr const char* kFirstWinRubies = "rubies_first_win";
inline constexpr const char* kNewStarRubies = "rubies_per_new_star";
}  // namespace ShellSettings
