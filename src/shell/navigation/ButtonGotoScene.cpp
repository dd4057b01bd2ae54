/*
 * Loads a scene on a click or a key; the key is marked handled first, then takes the click's path.
 */
#include "shell/navigation/ButtonGotoScene.h"

#include "shell/navigation/SceneNavigation.h"
#include "shell/ui/BackKey.h"

void ButtonGotoScene::Update() {
    if (useKeyCode && KeyShortcutPressed(engine(), keyCode)) {
        BackKey::MarkHandled(engine());
        OnButtonClick();
    }
}

void ButtonGotoScene::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    SceneNavigation::Load(*this, sceneIndex, useScreenFader);
}
