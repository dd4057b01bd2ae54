#pragma once
#include <cstdint>

#include "platform/Vec3.h"

// A trigger volume. There are no forces; volumes only report when they start and stop
// overlapping. Two volumes are tested when either one's layer is in the other's mask.
struct Collider {
    enum class Shape { Sphere, Box };
    Shape shape = Shape::Sphere;
    float radius = 0.5f;              // sphere, scaled by the object's largest x/y scale
    Vec3 halfSize{0.5f, 0.5f, 0.5f};  // box, scaled by the object's scale; axis-aligned
    Vec3 offset;                      // centre relative to the object's position
    uint32_t layer = 1;
    uint32_t mask = 0xffffffffu;
    bool enabled = true;

    static Collider MakeSphere(float r) {
        Collider c;
        c.radius = r;
        return c;
    }
    static Collider MakeBox(Vec3 half) {
        Collider c;
        c.shape = Shape::Box;
        c.halfSize = half;
        return c;
    }
};
