/*
 * Runs the listener before closing, and ignores presses while not showing.
 */
#include "shell/dialogs/OkDialog.h"

#include "shell/sound/UiSound.h"

void OkDialog::OnOkClick() {
    if (!isShowing) return;
    UiSound::Click(engine());
    if (onOkClick) onOkClick();
    UiSound::Click(engine());
    Close();
}
