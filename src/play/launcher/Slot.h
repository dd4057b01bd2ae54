#pragma once
#include "platform/Ref.h"

class Object;
class Sphere;

// One ball place of the launcher: an anchor in the scene and the ball waiting there.
struct Slot {
    Ref<Object> transform;
    Ref<Sphere> sphere;
};
