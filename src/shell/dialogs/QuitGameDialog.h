#pragma once
#include "shell/dialogs/YesNoDialog.h"

// "Quit the game?" — yes quits the application, no keeps playing.
class QuitGameDialog : public YesNoDialog {
public:
    void Start() override;
};
