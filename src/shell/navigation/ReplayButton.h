#pragma once
#include "shell/ui/ButtonBehaviour.h"

// Restarts the scene, after a yes/no confirmation stacked over the current dialog if asked.
class ReplayButton : public ButtonBehaviour {
public:
    static constexpr const char* kConfirmTitle = "Replay?";
    static constexpr const char* kConfirmMessage = "Do you want to replay the game ?";

    bool showConfirmDialog = false;
    bool useScreenFader = true;

    void OnButtonClick() override;
};
