/*
 * Gives a scene its common start: the lasting services object if none exists yet, the scene's
 * music, and saved preferences.
 */
#include "shell/navigation/BaseController.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/navigation/DonotDestroyOnLoad.h"
#include "shell/prefs/CPlayerPrefs.h"

void BaseController::Awake() {
    if (!DonotDestroyOnLoad::instance && donotDestroyOnLoad) {
        scene().Instantiate(donotDestroyOnLoad);
    }
    // Our tweens are two-dimensional already; only the encryption switch needs setting.
    CPlayerPrefs::useRijndael(true);
}

void BaseController::Start() {
    CPlayerPrefs::Save();
    if (Music::instance) Music::instance->Play(music);
}

void BaseController::OnApplicationPause(bool paused) {
    // Only entering the pause saves, as a mobile system may end a paused app without notice.
    if (!paused) return;
    Log::Info("On Application Pause");
    CPlayerPrefs::Save();
}
