/*
 * Uses up the ball, pauses the chains, then ends the flight.
 */
#include "play/items/PausePickUp.h"

#include "chain/Chain.h"
#include "chain/level/LevelScope.h"

void PausePickUp::DoTask() {
    PickUp::DoTask();
    Chain::Pause(scene());
    LevelScope::Ensure(scene()).play.EndFlying();
}
