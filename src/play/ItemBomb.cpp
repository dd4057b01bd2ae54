/*
 * Runs the base task first, then requests a bomb through LauncherRequest.
 */
#include "play/ItemBomb.h"

#include "play/BallShooter.h"
#include "play/LauncherRequest.h"

void ItemBomb::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateBomb);
}
