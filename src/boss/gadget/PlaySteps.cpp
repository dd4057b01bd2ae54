/*
 * Lets gadget time pass while the level is playing and unpaused; a scene without a LevelPlay
 * counts as stopped.
 */
#include "boss/gadget/PlaySteps.h"

#include "platform/Scene.h"
#include "play/level/LevelPlay.h"
#include "shell/core/RunState.h"

bool PlaySteps::Running(const Scene& scene) {
    const LevelPlay* level = LevelPlay::In(scene);
    return level && level->status == LevelPlay::Status::Playing &&
           !RunState::Of(scene.GetEngine()).fieldPaused;
}
