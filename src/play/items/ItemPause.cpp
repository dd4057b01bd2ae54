/*
 * Runs the shared item step, pauses the chains, then ends the flight.
 */
#include "play/items/ItemPause.h"

#include "chain/SphereController.h"
#include "chain/level/GameState.h"

void ItemPause::DoTask() {
    Item::DoTask();
    SphereController::Pause();
    GameState::EndFlying();
}
