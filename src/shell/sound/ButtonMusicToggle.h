#pragma once
#include "shell/ui/TButton.h"

// Music on or off; the setting is stored and applied at once.
class ButtonMusicToggle : public TButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
