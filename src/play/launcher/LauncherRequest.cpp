#include "play/launcher/LauncherRequest.h"

#include "chain/level/GameState.h"

namespace LauncherRequest {
void Run(Create create) {
    if (Launcher* launcher = Launcher::instance) {
        (launcher->*create)(Launcher::Flight::EndsWithChange);
    } else {
        GameState::EndFlying();
    }
}
}  // namespace LauncherRequest
