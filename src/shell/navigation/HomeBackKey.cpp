#include "shell/navigation/HomeBackKey.h"

#include "shell/core/Application.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/BackKey.h"

HomeBackKey* HomeBackKey::instance = nullptr;

void HomeBackKey::Awake() {
    instance = this;
    Application::targetFrameRate = 60;
    Preferences::SetEncryption(true);
}

void HomeBackKey::Update() {
    DialogController* dc = DialogController::instance;
    if (!dc || !BackKey::Unhandled(engine()) || dc->IsDialogShowing()) return;
    BackKey::MarkHandled(engine());
    bool promote = hasQuitPromotion && hasQuitPromotion();
    DialogSlot type = promote ? DialogSlot::PromotionQuit : DialogSlot::QuitGame;
    dc->ShowDialog(dc->GetDialog(type), DialogShow::ReplaceCurrent);
}

void HomeBackKey::OnDestroy() {
    if (instance == this) instance = nullptr;
}
