#pragma once
#include <string>

#include "shell/ConnectServer.h"
#include "shell/GameConfig.h"

// Holds the game configuration: the copy stored by the last run at creation, replaced by a
// fresh download when one arrives.
class ConfigController : public ConnectServer {
public:
    static inline ConfigController* instance = nullptr;
    // The scene's default until a stored or downloaded one replaces it.
    GameConfig config;

    // The current configuration (defaults when no controller exists).
    static const GameConfig& Config();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Keeps the downloaded text for the next run, then applies it.
    void OnGetDataSuccess(const std::string& text);

private:
    void ApplyStored();
    std::string StorageKey() const;
};
