#pragma once
#include "shell/ui/ButtonBehaviour.h"

// Goes to another scene (the home screen's Play goes to the map).
class ButtonPlay : public ButtonBehaviour {
public:
    int gotoIndex = 1;
    bool useScreenFader = true;

    void OnButtonClick() override;
};
