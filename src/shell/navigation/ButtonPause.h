#pragma once
#include "shell/ui/MyButton.h"

// Opens the pause dialog in front of whatever is showing.
class ButtonPause : public MyButton {
public:
    void OnButtonClick() override;
};
