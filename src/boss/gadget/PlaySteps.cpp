#include "boss/gadget/PlaySteps.h"

#include "chain/level/GameState.h"
#include "play/level/MainController.h"

bool PlaySteps::Running() {
    const MainController* level = MainController::instance;
    return level && level->status == MainController::Status::Playing && !GameState::pauseGame;
}
