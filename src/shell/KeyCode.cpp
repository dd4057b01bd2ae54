/*
 * Reports a shortcut for Escape alone, and only while the back key is unhandled and no dialog is
 * showing.
 */
#include "shell/KeyCode.h"

#include "shell/BackKey.h"
#include "shell/DialogController.h"

bool KeyShortcutPressed(Engine& engine, KeyCode key) {
    if (key != KeyCode::Escape || !BackKey::Unhandled(engine)) return false;
    return !(DialogController::instance && DialogController::instance->IsDialogShowing());
}
