#include "shell/dialogs/YesNoDialog.h"

#include "shell/sound/UiSound.h"

// A closing dialog ignores further taps, so a double tap answers once.
void YesNoDialog::OnYesClick() {
    if (!isShowing) return;
    if (onYesClick) onYesClick();
    UiSound::Click(engine());
    Close();
}

void YesNoDialog::OnNoClick() {
    if (!isShowing) return;
    if (onNoClick) onNoClick();
    UiSound::Click(engine());
    Close();
}
