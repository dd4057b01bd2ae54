/*
 * Loads a scene on a click or, if enabled, its key shortcut.
 */
#include "shell/ButtonGotoScene.h"

#include "shell/BackKey.h"
#include "shell/SceneNavigation.h"

void ButtonGotoScene::Update() {
    if (useKeyCode && KeyShortcutPressed(engine(), keyCode)) {
        // Marked before loading, so later Unhandled checks this frame fail.
        BackKey::MarkHandled(engine());
        OnButtonClick();
    }
}

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneNavigation::Load(*this, sceneIndex, useScreenFader);
}
