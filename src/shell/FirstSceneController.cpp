/*
 * Turns an unhandled back key into a quit question, and sets the frame rate and the preference
 * encryption when it wakes.
 */
#include "shell/FirstSceneController.h"

#include "shell/Application.h"
#include "shell/BackKey.h"
#include "shell/CPlayerPrefs.h"
#include "shell/DialogController.h"

FirstSceneController* FirstSceneController::instance = nullptr;

void FirstSceneController::Awake() {
    instance = this;
    Application::targetFrameRate = 60;
    CPlayerPrefs::useRijndael(true);
}

void FirstSceneController::Update() {
    DialogController* dc = DialogController::instance;
    // An early return leaves the key unmarked, so other code can still answer it, for example
    // while a dialog is showing.
    if (!dc || !BackKey::Unhandled(engine()) || dc->IsDialogShowing()) return;
    BackKey::MarkHandled(engine());
    // The hook is optional; when it is unset, the plain quit dialog is chosen.
    bool promote = hasQuitPromotion && hasQuitPromotion();
    DialogType type = promote ? DialogType::PromoteQuit : DialogType::QuitGame;
    dc->ShowDialog(dc->GetDialog(type), DialogShow::REPLACE_CURRENT);
}

void FirstSceneController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
