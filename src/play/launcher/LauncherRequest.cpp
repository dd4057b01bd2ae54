#include "play/launcher/LauncherRequest.h"

#include "chain/level/GameState.h"

namespace LauncherRequest {
void Run(Create create) {
    if (BallShooter* launcher = BallShooter::instance) {
        (launcher->*create)(BallShooter::Flight::EndsWithChange);
    } else {
        GameState::EndFlying();
    }
}
}  // namespace LauncherRequest
