/*
 * Ends the flight first, so it ends even without a MonoUtils instance.
 */
#include "play/ItemRainBomb.h"

#include "chain/GameState.h"
#include "chain/MonoUtils.h"

void ItemRainBomb::DoTask() {
    Item::DoTask();
    GameState::EndFlying();
    if (MonoUtils::instance) MonoUtils::instance->StartRainBomb();
}
