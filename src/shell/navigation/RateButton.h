#pragma once
#include "shell/ui/ButtonBehaviour.h"

// Sends the player to this game's store page; hidden when no page is configured.
class RateButton : public ButtonBehaviour {
public:
    void Start() override;
    void OnButtonClick() override;
};
