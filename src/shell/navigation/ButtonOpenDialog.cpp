/*
 * Fetches the chosen dialog and shows it; without a controller only the base click runs.
 */
#include "shell/navigation/ButtonOpenDialog.h"

#include "shell/dialogs/DialogController.h"

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (auto* dc = DialogController::instance) {
        dc->ShowDialog(dc->GetDialog(dialogType), dialogShow);
    }
}
