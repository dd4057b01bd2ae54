#pragma once
#include "shell/ui/MyButton.h"

// Goes to another scene (the home screen's Play goes to the map).
class ButtonPlay : public MyButton {
public:
    int gotoIndex = 1;
    bool useScreenFader = true;

    void OnButtonClick() override;
};
