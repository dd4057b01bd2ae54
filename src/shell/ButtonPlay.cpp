/*
 * Loads the scene gotoIndex through SceneNavigation after the base click handler has run.
 */
#include "shell/ButtonPlay.h"

#include "shell/SceneNavigation.h"

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneNavigation::Load(*this, gotoIndex, useScreenFader);
}
