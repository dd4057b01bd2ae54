/*
 * Advances an angle by battle time and scales the object's starting width by its cosine, so the
 * width is negative (mirrored) between 90 and 270 degrees.
 */
#include "boss/motion/Spinner.h"

#include <cmath>

#include "boss/battle/BattleClock.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void Spinner::Start() {
    width_ = object().localScale.x;
}

void Spinner::Update() {
    const BattleClock* clock = BattleClock::Of(scene());
    if (!clock) return;
    degrees = std::fmod(degrees + kDegreesPerSecond * clock->Delta(), 360.f);
    object().localScale.x = width_ * std::cos(degrees * 3.14159265f / 180);
}
