/*
 * Fetches the chosen dialog from the scene's controller and shows it; without one only the base
 * click runs.
 */
#include "shell/navigation/OpenDialogButton.h"

#include "shell/dialogs/DialogController.h"

void OpenDialogButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    if (auto* dc = DialogController::In(scene())) {
        dc->ShowDialog(dc->GetDialog(dialogType), dialogShow);
    }
}
