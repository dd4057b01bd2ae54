#pragma once
#include "shell/ui/MyButton.h"

// Sends the player to this game's store page; hidden when no page is configured.
class ButtonRate : public MyButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
