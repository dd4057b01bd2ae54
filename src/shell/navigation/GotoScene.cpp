/*
 * Loads a scene on request or on its key, which is marked handled before the load starts.
 */
#include "shell/navigation/GotoScene.h"

#include "shell/navigation/SceneNavigation.h"
#include "shell/ui/BackKey.h"

void GotoScene::Update() {
    if (useKeyCode && KeyShortcutPressed(engine(), keyCode)) {
        BackKey::MarkHandled(engine());
        LoadScene();
    }
}

void GotoScene::LoadScene() {
    SceneNavigation::Load(*this, sceneIndex, useScreenFader);
}
