/*
 * Uses up the ball through the base step, then requests a joker.
 */
#include "play/items/JokerPickUp.h"

#include "play/launcher/Launcher.h"
#include "play/launcher/LauncherRequest.h"

void JokerPickUp::DoTask() {
    PickUp::DoTask();
    LauncherRequest::Run(scene(), BallKind::Joker);
}
