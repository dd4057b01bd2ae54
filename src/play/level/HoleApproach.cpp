/*
 * Warns once per approach: 2.9, 3.5, 2.9 fires once; passing 4 rearms.
 */
#include "play/level/HoleApproach.h"

bool HoleApproach::Update(float distance) {
    near_ = distance < kNear;
    if (distance > kClear) armed_ = true;
    if (!near_ || !armed_) return false;
    armed_ = false;
    return true;
}
