#include "shell/navigation/ButtonPlay.h"

#include "shell/navigation/SceneNavigation.h"

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneNavigation::Load(*this, gotoIndex, useScreenFader);
}
