/*
 * Runs the shared item step, then passes BallShooter::CreateMultiColors to the launcher request.
 */
#include "play/items/ItemMultiColor.h"

#include "play/launcher/BallShooter.h"
#include "play/launcher/LauncherRequest.h"

void ItemMultiColor::DoTask() {
    Item::DoTask();
    LauncherRequest::Run(&BallShooter::CreateMultiColors);
}
