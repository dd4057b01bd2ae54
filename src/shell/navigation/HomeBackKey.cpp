/*
 * Turns on preference encryption, then answers an unhandled back key with one of two quit dialogs.
 */
#include "shell/navigation/HomeBackKey.h"

#include "shell/core/RunState.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/BackKey.h"

void HomeBackKey::Awake() {
    Preferences::SetEncryption(true);
}

void HomeBackKey::Update() {
    DialogController* dc = DialogController::In(scene());
    if (!dc || !BackKey::Unhandled(engine()) || dc->IsDialogShowing()) return;
    BackKey::MarkHandled(engine());
    // The hook is read at each key press, so one set after this object woke still counts; an unset
    // one means no promotion.
    const auto& hasQuitPromotion = RunState::Of(engine()).hooks.hasQuitPromotion;
    bool promote = hasQuitPromotion && hasQuitPromotion();
    DialogSlot type = promote ? DialogSlot::PromotionQuit : DialogSlot::QuitGame;
    dc->ShowDialog(dc->GetDialog(type), DialogShow::ReplaceCurrent);
}
