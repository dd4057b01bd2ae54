#pragma once
#include "shell/dialogs/YesNoDialog.h"

// The rating prompt: yes sends the player to the store page and never asks again; no remembers
// when the player declined, so the map waits before asking again.
class RateDialog : public YesNoDialog {
public:
    void OnYesClick() override;
    void OnNoClick() override;
};
