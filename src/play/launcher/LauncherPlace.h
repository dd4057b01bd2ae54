#pragma once
#include "platform/Ref.h"

class Object;
class Ball;

// One ball place of the launcher: an anchor in the scene and the ball waiting there.
struct LauncherPlace {
    Ref<Object> transform;
    Ref<Ball> ball;
};
