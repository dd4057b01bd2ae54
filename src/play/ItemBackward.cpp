/*
 * Starts the backward move, then ends the flight without the launcher.
 */
#include "play/ItemBackward.h"

#include "chain/GameState.h"
#include "chain/SphereController.h"

void ItemBackward::DoTask() {
    Item::DoTask();
    SphereController::Backward();
    GameState::EndFlying();
}
