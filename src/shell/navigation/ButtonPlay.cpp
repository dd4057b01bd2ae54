/*
 * Runs the base click, then loads the scene at gotoIndex.
 */
#include "shell/navigation/ButtonPlay.h"

#include "shell/navigation/SceneNavigation.h"

void ButtonPlay::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    SceneNavigation::Load(*this, gotoIndex, useScreenFader);
}
