#pragma once
#include "platform/Component.h"
#include "shell/ui/KeyCode.h"

// The scene shortcut of ButtonGotoScene for objects that are not buttons.
class GotoScene : public Component {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    KeyCode keyCode = KeyCode::Escape;

    void Update() override;
    void LoadScene();
};
