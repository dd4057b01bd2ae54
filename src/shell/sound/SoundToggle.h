#pragma once
#include "shell/ui/ToggleButton.h"

// Sound effects on or off; the setting is stored and applied at once.
class SoundToggle : public ToggleButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
