#include "shell/navigation/OpenDialogButton.h"

#include "shell/dialogs/DialogController.h"

void OpenDialogButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    if (auto* dc = DialogController::instance) {
        dc->ShowDialog(dc->GetDialog(dialogType), dialogShow);
    }
}
