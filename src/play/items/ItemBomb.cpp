/*
 * Runs the base item step, then hands LauncherRequest the launcher's CreateBomb to call.
 */
#include "play/items/ItemBomb.h"

#include "play/launcher/BallShooter.h"
#include "play/launcher/LauncherRequest.h"

void ItemBomb::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateBomb);
}
