/*
 * Supplies the game configuration in layers: the scene's default, then the stored copy for this
 * versionAPI, then a download. Awake loads the stored copy before Start asks the server, and the
 * download is checked, stored and applied in its callback.
 */
#include "shell/prefs/ConfigController.h"

#include "shell/prefs/CPlayerPrefs.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Settings.h"

GameConfig ConfigController::Config() {
    if (instance) return instance->config;
    return Stored(Settings::String("versionAPI")).value_or(GameConfig{});
}

void ConfigController::Awake() {
    instance = this;
    if (auto stored = Stored(versionAPI)) config = *stored;
}

void ConfigController::Start() {
    if (rootUrl.empty()) return;
    GetDataFromServer(rootUrl + versionAPI + "/config.txt",
                      [this](const std::string& text) { OnGetDataSuccess(text); });
}

void ConfigController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ConfigController::OnGetDataSuccess(const std::string& text) {
    // Checked before it is stored: a broken or hostile document must not replace the last
    // good one, which would leave the next start on the defaults.
    auto fresh = GameConfig::FromJson(text);
    if (!fresh) return;
    // The document is stored unencrypted. The switch is shared state, so it goes back on before
    // other values are written.
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::SetString(PrefKeys::GameConfig(versionAPI), text);
    CPlayerPrefs::useRijndael(true);
    config = *fresh;
}

std::optional<GameConfig> ConfigController::Stored(const std::string& versionApi) {
    const std::string key = PrefKeys::GameConfig(versionApi);
    if (!CPlayerPrefs::HasKey(key)) return std::nullopt;
    // Must match the write, which was made with encryption off.
    CPlayerPrefs::useRijndael(false);
    std::string text = CPlayerPrefs::GetString(key);
    CPlayerPrefs::useRijndael(true);
    return GameConfig::FromJson(text);
}
