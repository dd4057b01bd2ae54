#pragma once
#include "shell/ui/MyButton.h"

// Restarts the scene, after a yes/no confirmation stacked over the current dialog if asked.
class ButtonReplay : public MyButton {
public:
    static constexpr const char* kConfirmTitle = "Replay?";
    static constexpr const char* kConfirmMessage = "Do you want to replay the game ?";

    bool showConfirmDialog = false;
    bool useScreenFader = true;

    void OnButtonClick() override;
};
