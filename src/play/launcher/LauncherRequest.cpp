#include "play/launcher/LauncherRequest.h"

#include "chain/level/LevelScope.h"

namespace LauncherRequest {
void Run(Scene& scene, Create create) {
    if (Launcher* launcher = Launcher::instance) {
        (launcher->*create)(Launcher::Flight::EndsWithChange);
    } else {
        LevelScope::Ensure(scene).play.EndFlying();
    }
}
}  // namespace LauncherRequest
