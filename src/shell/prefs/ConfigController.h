#pragma once
#include <optional>
#include <string>

#include "shell/prefs/ConnectServer.h"
#include "shell/prefs/GameConfig.h"

// Holds the game configuration on the home screen: the copy stored by the last run at
// creation, replaced by a fresh download when one arrives. Only a document that passes every
// check is stored or applied, so a bad download never replaces the last good one.
class ConfigController : public ConnectServer {
public:
    static inline ConfigController* instance = nullptr;
    // The scene's default until a stored or downloaded one replaces it.
    GameConfig config;

    // The configuration in force: the controller's while there is one, elsewhere the last
    // good document stored, and the defaults without one.
    static GameConfig Config();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Keeps a good downloaded text for the next run and applies it.
    void OnGetDataSuccess(const std::string& text);

private:
    static std::optional<GameConfig> Stored(const std::string& versionApi);
};
