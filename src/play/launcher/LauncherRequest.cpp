#include "play/launcher/LauncherRequest.h"

#include "chain/level/LevelScope.h"

namespace LauncherRequest {
void Run(Scene& scene, Create create) {
    if (Launcher* launcher = Launcher::In(scene)) {
        (launcher->*create)(Launcher::Flight::EndsWithChange);
    } else {
        LevelScope::Ensure(scene).play.EndFlying();
    }
}
}  // namespace LauncherRequest
