#pragma once
#include <functional>

#include "platform/Vec3.h"

// The templates a moving boss fires: what the boss's shot seam is asked to make.
enum class MotionShot { Shot, LeftShot, RightShot, LaserShot, LaserBeam };

// Makes one `which` at the world point `at`; a lifetime above 0 removes it after so many
// seconds. Motion only decides when and where; the battle builds the projectile.
using FireMotionShot = std::function<void(MotionShot which, Vec3 at, float lifetime)>;
