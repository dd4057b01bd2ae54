#include "chain/SphereController.h"
#include "play/level/MainController.h"
#include "scenes/dialogs/LevelDialogs.h"

namespace LevelDialogs {

void PushChainsBack() {
    MainController* level = MainController::instance;
    if (!level) return;
    // The chain rolls every path back for the bought time and ends the effect itself; the
    // level plays on from here.
    SphereController::BackwardAds();
    level->status = MainController::Status::Playing;
}

}  // namespace LevelDialogs
