/*
 * Lets a scene shortcut act on the back key only when nothing else has a claim to the press.
 */
#include "shell/ui/KeyCode.h"

#include "platform/Engine.h"

#include "shell/dialogs/DialogController.h"
#include "shell/ui/BackKey.h"

bool KeyShortcutPressed(Engine& engine, KeyCode key) {
    // Asking is not passive: Unhandled can hand the press to the topmost screen.
    if (key != KeyCode::Escape || !BackKey::Unhandled(engine)) return false;
    const DialogController* dialogs = DialogController::In(engine.scene());
    return !(dialogs && dialogs->IsDialogShowing());
}
