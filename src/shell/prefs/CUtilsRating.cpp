// The rating helpers of CUtils, next to the button and dialog that use them.
#include "shell/core/Application.h"
#include "shell/core/CUtils.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Settings.h"

bool CUtils::OpenStore(Engine& engine, const std::string& url) {
    return Application::OpenURL(engine, url);
}

void CUtils::RateGame(Engine& engine) {
    // Only a page that really opened counts as rated; otherwise the player is asked again.
    if (OpenStore(engine, Settings::String(ShellSettings::kRateUrl))) SetRateGame();
}

void CUtils::SetRateGame() {
    Preferences::SetBool(PrefKeys::RATE_GAME, true);
}

bool CUtils::IsGameRated() {
    return Preferences::HasKey(PrefKeys::RATE_GAME) &&
           Preferences::GetInt(PrefKeys::RATE_GAME) == 1;
}
