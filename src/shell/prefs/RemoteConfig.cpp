/*
 * Keeps a game configuration that starts from the last good copy in the preferences and is
 * replaced once a fetched one parses. The copy is stored unsealed under a key carrying the API
 * version, so another version does not read it.
 */
#include "shell/prefs/RemoteConfig.h"

#include "platform/Scene.h"

#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Settings.h"

GameConfig RemoteConfig::Config(const Scene& scene) {
    if (const RemoteConfig* onScreen = scene.FindComponent<RemoteConfig>()) {
        return onScreen->config;
    }
    return StoredOrDefault();
}

GameConfig RemoteConfig::StoredOrDefault() {
    return Stored(Settings::String("versionAPI")).value_or(GameConfig{});
}

void RemoteConfig::Awake() {
    if (auto stored = Stored(apiVersion)) config = *stored;
}

void RemoteConfig::Start() {
    if (rootUrl.empty()) return;
    // Nothing is put between rootUrl and apiVersion, so rootUrl must bring its own trailing slash.
    Fetch(rootUrl + apiVersion + "/config.txt",
          [this](const std::string& text) { OnFetched(text); });
}

void RemoteConfig::OnFetched(const std::string& text) {
    // Checked before it is stored: a broken or hostile document must not replace the last
    // good one, which would leave the next start on the defaults.
    auto fresh = GameConfig::FromJson(text);
    if (!fresh) return;
    Preferences::SetEncryption(false);
    Preferences::SetString(PrefKeys::GameConfig(apiVersion), text);
    Preferences::SetEncryption(true);
    config = *fresh;
}

std::optional<GameConfig> RemoteConfig::Stored(const std::string& versionApi) {
    const std::string key = PrefKeys::GameConfig(versionApi);
    if (!Preferences::HasKey(key)) return std::nullopt;
    // The text was stored unsealed, so the switch must be off for the read; with it on, GetString
    // would try to open it.
    Preferences::SetEncryption(false);
    std::string text = Preferences::GetString(key);
    Preferences::SetEncryption(true);
    return GameConfig::FromJson(text);
}
