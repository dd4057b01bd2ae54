#include "play/items/BombRainPickUp.h"

#include "chain/balls/MonoUtils.h"
#include "chain/level/LevelScope.h"

void BombRainPickUp::DoTask() {
    PickUp::DoTask();
    LevelScope::Ensure(scene()).play.EndFlying();
    if (MonoUtils::instance) MonoUtils::instance->StartRainBomb();
}
