/*
 * Runs the base pick-up step, then requests a bomb through LauncherRequest.
 */
#include "play/items/BombPickUp.h"

#include "play/launcher/Launcher.h"
#include "play/launcher/LauncherRequest.h"

void BombPickUp::DoTask() {
    PickUp::DoTask();
    LauncherRequest::Run(scene(), BallKind::Bomb);
}
