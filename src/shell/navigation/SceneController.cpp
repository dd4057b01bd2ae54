/*
 * Runs a scene's common start-up: Awake supplies the services object if the run has none, then
 * Start saves the preferences and plays the scene's music.
 */
#include "shell/navigation/SceneController.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/navigation/PersistentObject.h"
#include "shell/prefs/Preferences.h"

void SceneController::Awake() {
    if (!PersistentObject::Of(engine()) && persistentServices) {
        scene().Instantiate(persistentServices);
    }
    // Our tweens are two-dimensional already; only the encryption switch needs setting.
    Preferences::SetEncryption(true);
}

void SceneController::Start() {
    Preferences::Save();
    if (Music* player = Music::Of(engine())) player->Play(music);
}

void SceneController::OnApplicationPause(bool paused) {
    // Only going to the background saves, because a suspended process may never resume.
    if (!paused) return;
    Log::Info("On Application Pause");
    Preferences::Save();
}
