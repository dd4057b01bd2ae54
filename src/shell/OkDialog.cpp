/*
 * Answers the OK click only while the dialog is showing, and runs the callback before closing.
 */
#include "shell/OkDialog.h"

#include "shell/UiSound.h"

void OkDialog::OnOkClick() {
    if (!isShowing) return;
    UiSound::Click();
    if (onOkClick) onOkClick();
    UiSound::Click();
    Close();
}
