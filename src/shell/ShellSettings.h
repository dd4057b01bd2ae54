#pragma once

// The settings (content/settings.json) the shell reads: store pages. An empty address turns
// its button off.
namespace ShellSettings {
inline constexpr const char* kRateUrl = "rate_url_android";
inline constexpr const char* kMoreGamesUrl1 = "more_games_url_1";
inline constexpr const char* kMoreGamesUrl2 = "more_games_url_2";
}  // namespace ShellSettings
