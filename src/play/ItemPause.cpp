/*
 * Pauses the chains, then ends the flight without using the launcher.
 */
#include "play/ItemPause.h"

#include "chain/GameState.h"
#include "chain/SphereController.h"

void ItemPause::DoTask() {
    Item::DoTask();
    SphereController::Pause();
    GameState::EndFlying();
}
