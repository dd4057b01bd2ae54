/*
 * Passes a used-up ball's request to the launcher, which ends the flight later; with no launcher,
 * ends it immediately.
 */
#include "play/launcher/LauncherRequest.h"

#include "chain/level/LevelScope.h"

namespace LauncherRequest {
void Run(Scene& scene, BallKind kind) {
    if (Launcher* launcher = Launcher::In(scene)) {
        launcher->RequestSpecial(kind, Launcher::Flight::EndsWithChange);
    } else {
        LevelScope::Ensure(scene).play.EndFlying();
    }
}
}  // namespace LauncherRequest
