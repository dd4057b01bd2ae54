/*
 * Ends the flight before starting the rain, which is skipped when no MonoUtils instance exists.
 */
#include "play/items/ItemRainBomb.h"

#include "chain/balls/MonoUtils.h"
#include "chain/level/GameState.h"

void ItemRainBomb::DoTask() {
    Item::DoTask();
    GameState::EndFlying();
    if (MonoUtils::instance) MonoUtils::instance->StartRainBomb();
}
