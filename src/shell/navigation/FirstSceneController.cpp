/*
 * Sets the frame rate and preference encryption for the first scene, then turns an unhandled back
 * key into a quit dialog.
 */
#include "shell/navigation/FirstSceneController.h"

#include "shell/core/Application.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/CPlayerPrefs.h"
#include "shell/ui/BackKey.h"

FirstSceneController* FirstSceneController::instance = nullptr;

void FirstSceneController::Awake() {
    instance = this;
    Application::targetFrameRate = 60;
    CPlayerPrefs::useRijndael(true);
}

void FirstSceneController::Update() {
    DialogController* dc = DialogController::instance;
    // While a dialog shows, the key is left unmarked here.
    if (!dc || !BackKey::Unhandled(engine()) || dc->IsDialogShowing()) return;
    BackKey::MarkHandled(engine());
    // An unset hook counts as no promotion, which gives the plain quit dialog.
    bool promote = hasQuitPromotion && hasQuitPromotion();
    DialogType type = promote ? DialogType::PromoteQuit : DialogType::QuitGame;
    dc->ShowDialog(dc->GetDialog(type), DialogShow::REPLACE_CURRENT);
}

void FirstSceneController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
