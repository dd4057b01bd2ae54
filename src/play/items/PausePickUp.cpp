#include "play/items/PausePickUp.h"

#include "chain/Chain.h"
#include "chain/level/GameState.h"

void PausePickUp::DoTask() {
    PickUp::DoTask();
    Chain::Pause(scene());
    GameState::EndFlying();
}
