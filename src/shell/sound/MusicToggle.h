#pragma once
#include "shell/ui/ToggleButton.h"

// Music on or off; the setting is stored and applied at once.
class MusicToggle : public ToggleButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
