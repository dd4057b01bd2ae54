/*
 * Finds the level state by searching the scene for its LevelScope on each call; Ensure returns the
 * one already there, so repeated calls share one state.
 */
#include "chain/level/LevelScope.h"

#include "platform/Scene.h"

LevelState* LevelScope::In(const Scene& scene) {
    LevelScope* scope = scene.FindComponent<LevelScope>();
    return scope ? &scope->state : nullptr;
}

TemplateRegistry* LevelScope::TemplatesIn(const Scene& scene) {
    LevelState* state = In(scene);
    return state ? &state->templates : nullptr;
}

LevelState& LevelScope::Ensure(Scene& scene) {
    if (LevelState* state = In(scene)) return *state;
    return scene.CreateObject("LevelState").AddComponent<LevelScope>().state;
}
