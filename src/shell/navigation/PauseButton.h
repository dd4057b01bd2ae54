#pragma once
#include "shell/ui/ButtonBehaviour.h"

// Opens the pause dialog in front of whatever is showing.
class PauseButton : public ButtonBehaviour {
public:
    void OnButtonClick() override;
};
