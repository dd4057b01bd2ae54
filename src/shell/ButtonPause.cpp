/*
 * Shows the pause dialog in place of the current one, provided a DialogController exists.
 */
#include "shell/ButtonPause.h"

#include "shell/DialogController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* dc = DialogController::instance) {
        dc->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    }
}
