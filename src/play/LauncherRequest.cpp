/*
 * Calls the given creation method on the current launcher, or ends the flight itself when there is
 * none.
 */
#include "play/LauncherRequest.h"

#include "chain/GameState.h"

namespace LauncherRequest {
void Run(Create create) {
    if (BallShooter* launcher = BallShooter::instance) {
        (launcher->*create)(BallShooter::Flight::EndsWithChange);
    } else {
        GameState::EndFlying();
    }
}
}  // namespace LauncherRequest
