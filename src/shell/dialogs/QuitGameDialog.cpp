/*
 * Sets the yes listener in Start, replacing one assigned earlier.
 */
#include "shell/dialogs/QuitGameDialog.h"

#include "shell/core/Application.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { Application::Quit(engine()); };
}
