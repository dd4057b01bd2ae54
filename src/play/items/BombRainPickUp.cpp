#include "play/items/BombRainPickUp.h"

#include "chain/balls/MonoUtils.h"
#include "chain/level/GameState.h"

void BombRainPickUp::DoTask() {
    PickUp::DoTask();
    GameState::EndFlying();
    if (MonoUtils::instance) MonoUtils::instance->StartRainBomb();
}
