#include "boss/gadget/PlaySteps.h"

#include "chain/level/GameState.h"
#include "play/level/LevelPlay.h"

bool PlaySteps::Running() {
    const LevelPlay* level = LevelPlay::instance;
    return level && level->status == LevelPlay::Status::Playing && !GameState::pauseGame;
}
