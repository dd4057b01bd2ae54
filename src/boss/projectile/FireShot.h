#pragma once
#include "platform/Vec3.h"

struct ShotSpec;
class Object;

// Fires one boss shot at `at`, for the boss whose body is `firer`: everything that makes a
// boss shoot goes through here, so every shot knows the level's shot speed and the launcher.
Object& FireShot(const ShotSpec& setup, Vec3 at, const Object& firer);
