#pragma once
#include "shell/ui/TButton.h"

// Sound effects on or off; the setting is stored and applied at once.
class ButtonSoundToggle : public TButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
