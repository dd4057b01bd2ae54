/*
 * Prepares a scene for its chains in order: the level state takes the definition and the shared
 * chain state is reset before the chain controllers are created.
 */
#include "chain/level/ChainScene.h"

#include <string>

#include "chain/Chain.h"
#include "chain/balls/BallTemplates.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Scene.h"
#include "shell/core/RunState.h"

void ChainScene::Build(Scene& scene, const LevelDefinition& level) {
    LevelState& state = LevelScope::Ensure(scene);
    state.definition = level;
    Chain::ResetShared(scene);
    RunState::Of(scene.GetEngine()).fieldPaused = false;
    // The LevelWideEffects component also marks the templates as filled, so building again in the
    // same scene skips both.
    if (!scene.FindComponent<LevelWideEffects>()) {
        scene.CreateObject("LevelWideEffects").AddComponent<LevelWideEffects>();
        BallTemplates::Fill(state.templates);
    }
    for (int i = 0; i < level.numPaths; ++i) {
        Object& o = scene.CreateObject("SphereController" + std::to_string(i));
        o.AddComponent<Chain>().index = i;
    }
}
