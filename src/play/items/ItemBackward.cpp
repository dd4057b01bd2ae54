/*
 * Runs the base item step, rolls the chains back, then ends the flight.
 */
#include "play/items/ItemBackward.h"

#include "chain/SphereController.h"
#include "chain/level/GameState.h"

void ItemBackward::DoTask() {
    Item::DoTask();
    SphereController::Backward();
    GameState::EndFlying();
}
