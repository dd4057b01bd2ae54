#pragma once
#include "platform/Vec3.h"

// What a shot knows of who fired it: the firing body's position (curved shots bend about the
// height between it and the launcher), the level's shot speed, and the launcher's point.
struct ShotContext {
    Vec3 firer;
    float shotSpeed = 0;
    Vec3 launcher;
};
