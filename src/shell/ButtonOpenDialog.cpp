/*
 * Asks the DialogController for the dialog of dialogType; without a controller, a click only runs
 * the base handler.
 */
#include "shell/ButtonOpenDialog.h"

#include "shell/DialogController.h"

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* dc = DialogController::instance) {
        dc->ShowDialog(dc->GetDialog(dialogType), dialogShow);
    }
}
