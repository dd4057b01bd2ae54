#pragma once
#include <optional>
#include <string>

#include "shell/prefs/GameConfig.h"
#include "shell/prefs/ServerDownload.h"

// Holds the game configuration on the home screen: the copy stored by the last run at
// creation, replaced by a fresh download when one arrives. Only a document that passes every
// check is stored or applied, so a bad download never replaces the last good one.
class Scene;

class RemoteConfig : public ServerDownload {
public:
    // The scene's default until a stored or downloaded one replaces it.
    GameConfig config;

    // The configuration in force in a scene: its controller's while it has one (the home
    // screen), elsewhere the last good document stored, and the defaults without one.
    static GameConfig Config(const Scene& scene);
    static GameConfig StoredOrDefault();

    void Awake() override;
    void Start() override;

    // Keeps a good downloaded text for the next run and applies it.
    void OnFetched(const std::string& text);

private:
    static std::optional<GameConfig> Stored(const std::string& versionApi);
};
