/*
 * Asks the dialog controller for the pause dialog, replacing the current one, if a controller
 * exists.
 */
#include "shell/navigation/ButtonPause.h"

#include "shell/dialogs/DialogController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* dc = DialogController::instance) {
        dc->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    }
}
