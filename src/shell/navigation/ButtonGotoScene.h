#pragma once
#include "shell/ui/ButtonBehaviour.h"
#include "shell/ui/KeyCode.h"

// Goes to a scene when clicked, and optionally when its key is pressed with no dialog showing
// (the map's back button answers the back key this way).
class ButtonGotoScene : public ButtonBehaviour {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    KeyCode keyCode = KeyCode::Escape;

    void Update() override;
    void OnButtonClick() override;
};
