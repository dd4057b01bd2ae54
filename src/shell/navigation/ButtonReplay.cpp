/*
 * Reloads the scene at once, or after a Yes when confirmation is asked for and a dialog controller
 * exists.
 */
#include "shell/navigation/ButtonReplay.h"

#include "platform/Ref.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/SceneNavigation.h"

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    if (!showConfirmDialog || !DialogController::instance) {
        SceneNavigation::Reload(*this, useScreenFader);
        return;
    }
    // The answer comes later, so the callback tests its reference before using the button.
    Ref<ButtonReplay> self(this);
    bool fader = useScreenFader;
    DialogController::instance->ShowYesNoDialog(
        kConfirmTitle, kConfirmMessage,
        [self, fader] {
            if (self) SceneNavigation::Reload(*self, fader);
        },
        nullptr, DialogShow::STACK);
}
