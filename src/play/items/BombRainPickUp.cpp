/*
 * Runs the base pick-up step and ends the flight, then starts the bomb rain if the scene has
 * level-wide effects.
 */
#include "play/items/BombRainPickUp.h"

#include "chain/level/LevelScope.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Scene.h"

void BombRainPickUp::DoTask() {
    PickUp::DoTask();
    LevelScope::Ensure(scene()).play.EndFlying();
    if (auto* effects = scene().FindComponent<LevelWideEffects>()) effects->StartBombRain();
}
