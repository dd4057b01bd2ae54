#include "boss/gadget/PlaySteps.h"

#include "chain/GameState.h"
#include "play/MainController.h"

bool PlaySteps::Running() {
    const MainController* level = MainController::instance;
    return level && level->status == MainController::Status::Playing && !GameState::pauseGame;
}
