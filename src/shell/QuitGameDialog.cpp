/*
 * Makes the yes answer quit the application, setting the callback after the base Start.
 */
#include "shell/QuitGameDialog.h"

#include "shell/Application.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [] { Application::Quit(); };
}
