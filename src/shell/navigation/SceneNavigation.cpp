/*
 * Turns scene requests into engine loads. Load accepts a request only when the previous requester
 * is no longer alive: the pending mark is that component's own life token, so nothing has to clear
 * it.
 */
#include "shell/navigation/SceneNavigation.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "shell/core/RunState.h"
#include "shell/core/ScreenFader.h"

bool SceneNavigation::IsPending(Engine& engine) {
    return !RunState::Of(engine).sceneChange.expired();
}

bool SceneNavigation::Load(Component& requester, int sceneIndex, bool useScreenFader) {
    Engine& engine = requester.engine();
    if (IsPending(engine)) return false;
    RunState::Of(engine).sceneChange = requester.LifeToken();
    Change(engine, sceneIndex, useScreenFader);
    return true;
}

bool SceneNavigation::Reload(Component& requester, bool useScreenFader) {
    return Load(requester, requester.engine().SceneIndex(), useScreenFader);
}

void SceneNavigation::Change(Engine& engine, int sceneIndex, bool useScreenFader) {
    // When the run has no fader, a faded request falls back to a plain load.
    ScreenFader* fader = useScreenFader ? ScreenFader::Of(engine) : nullptr;
    if (fader) {
        fader->GotoScene(sceneIndex);
    } else {
        engine.LoadScene(sceneIndex);
    }
}
