/*
 * Runs the base task first, then requests CreateMultiColors through LauncherRequest.
 */
#include "play/ItemMultiColor.h"

#include "play/BallShooter.h"
#include "play/LauncherRequest.h"

void ItemMultiColor::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateMultiColors);
}
