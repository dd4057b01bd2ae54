/*
 * Keeps one configuration current from two sources: the text in the preferences, applied in Awake,
 * and a download requested in Start. Both go through ApplyStored, so a download is first written
 * to the preferences and then read back. A text that FromJson turns down leaves config as it was.
 */
#include "shell/ConfigController.h"

#include "shell/CPlayerPrefs.h"
#include "shell/PrefKeys.h"

const GameConfig& ConfigController::Config() {
    static const GameConfig defaults;
    return instance ? instance->config : defaults;
}

void ConfigController::Awake() {
    instance = this;
    ApplyStored();
}

void ConfigController::Start() {
    // Without a server address no download is requested, and the stored or default configuration
    // stays in force.
    if (rootUrl.empty()) return;
    GetDataFromServer(rootUrl + versionAPI + "/config.txt",
                      [this](const std::string& text) { OnGetDataSuccess(text); });
}

void ConfigController::OnDestroy() {
    // Another controller may have taken the slot since, and its entry must survive this one's end.
    if (instance == this) instance = nullptr;
}

void ConfigController::OnGetDataSuccess(const std::string& text) {
    // Stored before parsing: the document is kept as sent even if this build cannot read it.
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::SetString(StorageKey(), text);
    // The switch is static and outlasts this call, so it is turned back on for the accesses that
    // follow.
    CPlayerPrefs::useRijndael(true);
    ApplyStored();
}

void ConfigController::ApplyStored() {
    std::string key = StorageKey();
    if (!CPlayerPrefs::HasKey(key)) return;
    CPlayerPrefs::useRijndael(false);
    std::string text = CPlayerPrefs::GetString(key);
    CPlayerPrefs::useRijndael(true);
    if (auto stored = GameConfig::FromJson(text)) config = *stored;
}

std::string ConfigController::StorageKey() const { return PrefKeys::GameConfig(versionAPI); }
