/*
 * Shows the pause dialog through the scene's controller, replacing the current one, if there is a
 * controller.
 */
#include "shell/navigation/PauseButton.h"

#include "shell/dialogs/DialogController.h"

void PauseButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    if (auto* dc = DialogController::In(scene())) {
        dc->ShowDialog(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    }
}
