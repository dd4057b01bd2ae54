/*
 * Runs the base task first, then requests CreateColor through LauncherRequest.
 */
#include "play/ItemColor.h"

#include "play/BallShooter.h"
#include "play/LauncherRequest.h"

void ItemColor::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateColor);
}
