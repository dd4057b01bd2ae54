#include "play/items/PushBackPickUp.h"

#include "chain/Chain.h"
#include "chain/level/GameState.h"

void PushBackPickUp::DoTask() {
    PickUp::DoTask();
    Chain::Backward(scene());
    GameState::EndFlying();
}
