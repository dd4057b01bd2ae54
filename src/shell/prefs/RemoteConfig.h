#pragma once
#include <optional>
#include <string>

#include "shell/prefs/GameConfig.h"
#include "shell/prefs/ServerDownload.h"

// Holds the game configuration on the home screen: the copy stored by the last run at
// creation, replaced by a fresh download when one arrives. Only a document that passes every
// check is stored or applied, so a bad download never replaces the last good one.
class RemoteConfig : public ServerDownload {
public:
    static inline RemoteConfig* instance = nullptr;
    // The scene's default until a stored or downloaded one replaces it.
    GameConfig config;

    // The configuration in force: the controller's while there is one, elsewhere the last
    // good document stored, and the defaults without one.
    static GameConfig Config();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Keeps a good downloaded text for the next run and applies it.
    void OnFetched(const std::string& text);

private:
    static std::optional<GameConfig> Stored(const std::string& versionApi);
};
