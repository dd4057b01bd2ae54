/*
 * Uses up the ball through the base step, then requests a colour changer.
 */
#include "play/items/PaintPickUp.h"

#include "play/launcher/Launcher.h"
#include "play/launcher/LauncherRequest.h"

void PaintPickUp::DoTask() {
    PickUp::DoTask();
    LauncherRequest::Run(scene(), BallKind::ColourChanger);
}
