#include "play/LauncherRequest.h"

#include "chain/GameState.h"
#include "play/BallShooter.h"

namespace LauncherRequest {
void Run(const std::function<void(BallShooter&)>& request) {
    if (BallShooter* launcher = BallShooter::instance) {
        request(*launcher);
    } else {
        GameState::EndFlying();
    }
}
}  // namespace LauncherRequest
