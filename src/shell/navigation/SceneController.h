#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Template.h"
#include "shell/sound/Music.h"

// The base of every scene controller: makes sure the persistent services object exists,
// flushes the preference store when the scene starts and when the game goes to the
// background, and starts the scene's music.
class SceneController : public Component {
public:
    // The persistent services object, created by the first scene that finds none.
    Template persistentServices;
    std::string sceneName;
    // None leaves whatever is playing.
    Music::Track music = Music::Track::None;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
