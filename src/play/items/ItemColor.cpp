/*
 * Runs the shared item step, then passes BallShooter::CreateColor to the launcher request.
 */
#include "play/items/ItemColor.h"

#include "play/launcher/BallShooter.h"
#include "play/launcher/LauncherRequest.h"

void ItemColor::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateColor);
}
