/*
 * Uses up the ball, sends the chains backward, then ends the flight.
 */
#include "play/items/PushBackPickUp.h"

#include "chain/Chain.h"
#include "chain/level/LevelScope.h"

void PushBackPickUp::DoTask() {
    PickUp::DoTask();
    Chain::Backward(scene());
    LevelScope::Ensure(scene()).play.EndFlying();
}
