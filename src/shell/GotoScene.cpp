/*
 * Loads the scene sceneIndex when LoadScene is called or, with useKeyCode set, when the shortcut
 * is pressed.
 */
#include "shell/GotoScene.h"

#include "shell/BackKey.h"
#include "shell/SceneNavigation.h"

void GotoScene::Update() {
    if (useKeyCode && KeyShortcutPressed(engine(), keyCode)) {
        // Marked before loading, so that other code checking for an unhandled key does not answer
        // the same press.
        BackKey::MarkHandled(engine());
        LoadScene();
    }
}

void GotoScene::LoadScene() {
    SceneNavigation::Load(*this, sceneIndex, useScreenFader);
}
