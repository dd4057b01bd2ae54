#pragma once
#include "play/launcher/Launcher.h"

class Scene;

// Hands a special-ball request to the launcher on behalf of a used-up flying ball. The
// launcher ends the flight when it has made the change; without a launcher the flight is
// ended here, so the field never waits for a shot that is gone.
namespace LauncherRequest {
void Run(Scene& scene, BallKind kind);
}  // namespace LauncherRequest
