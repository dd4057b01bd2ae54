/*
 * Common start of a scene: sets up the lasting object and preference encryption, then saves and
 * starts the scene's music.
 */
#include "shell/BaseController.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/CPlayerPrefs.h"
#include "shell/DonotDestroyOnLoad.h"

void BaseController::Awake() {
    // The instance check keeps later scenes from making a second one.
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
    if (!paused) return;
    Log::Info("On Application Pause");
    CPlayerPrefs::Save();
}
