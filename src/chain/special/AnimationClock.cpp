/*
 * Adds one fixed step, scaled by speed, per update, without wrapping.
 */
#include "chain/special/AnimationClock.h"

#include "platform/Engine.h"

void AnimationClock::Update() {
    time += speed * Engine::kDeltaTime;
}
