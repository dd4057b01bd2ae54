/*
 * Reloads the current scene, at once when no confirmation is wanted or no dialog controller is
 * found, otherwise on the yes answer.
 */
#include "shell/navigation/ReplayButton.h"

#include "platform/Ref.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/SceneNavigation.h"

void ReplayButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    DialogController* dialogs = DialogController::In(scene());
    if (!showConfirmDialog || !dialogs) {
        SceneNavigation::Reload(*this, useScreenFader);
        return;
    }
    // The button may be gone before the player answers, so the callback tests this Ref.
    Ref<ReplayButton> self(this);
    bool fader = useScreenFader;
    dialogs->ShowYesNoDialog(
        kConfirmTitle, kConfirmMessage,
        [self, fader] {
            if (self) SceneNavigation::Reload(*self, fader);
        },
        nullptr, DialogShow::Stack);
}
