#include "shell/ui/KeyCode.h"

#include "shell/dialogs/DialogController.h"
#include "shell/ui/BackKey.h"

bool KeyShortcutPressed(Engine& engine, KeyCode key) {
    if (key != KeyCode::Escape || !BackKey::Unhandled(engine)) return false;
    return !(DialogController::instance && DialogController::instance->IsDialogShowing());
}
