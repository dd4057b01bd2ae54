#include "shell/prefs/Rating.h"

#include "shell/core/Application.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Settings.h"

bool Rating::OpenStore(Engine& engine, const std::string& url) {
    return Application::OpenURL(engine, url);
}

void Rating::RateGame(Engine& engine) {
    // Only a page that really opened counts as rated; otherwise the player is asked again.
    if (OpenStore(engine, Settings::String(ShellSettings::kRateUrl))) MarkRated();
}

void Rating::MarkRated() {
    Preferences::SetBool(PrefKeys::RATE_GAME, true);
}

bool Rating::IsRated() {
    return Preferences::HasKey(PrefKeys::RATE_GAME) &&
           Preferences::GetInt(PrefKeys::RATE_GAME) == 1;
}
