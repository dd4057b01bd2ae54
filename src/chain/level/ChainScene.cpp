#include "chain/level/ChainScene.h"

#include <string>

#include "chain/SphereController.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/SphereTemplates.h"
#include "chain/level/Attacks.h"
#include "chain/level/GameState.h"
#include "platform/Scene.h"

void ChainScene::Build(Scene& scene, const Attacks& level) {
    SphereController::attacks = level;
    SphereController::ResetShared();
    GameState::Init();
    GameState::pauseGame = false;
    if (!scene.FindComponent<MonoUtils>()) {
        auto& registry = scene.CreateObject("MonoUtils").AddComponent<MonoUtils>();
        SphereTemplates::Fill(registry);
    }
    for (int i = 0; i < level.numPaths; ++i) {
        Object& o = scene.CreateObject("SphereController" + std::to_string(i));
        o.AddComponent<SphereController>().index = i;
    }
}
