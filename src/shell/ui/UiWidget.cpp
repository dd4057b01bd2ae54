/*
 * Scale signs are dropped, so a mirrored object keeps a positive, hittable rectangle; the hit test
 * ignores rotation and includes the edges.
 */
#include "shell/ui/UiWidget.h"

#include <cmath>

#include "platform/Object.h"

Vec3 UiWidget::WorldSize() const {
    Vec3 s = object().WorldScale();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y), 0};
}

bool UiWidget::HitTest(Vec3 world) const {
    Vec3 c = object().Position();
    Vec3 half = WorldSize() * 0.5f;
    return std::fabs(world.x - c.x) <= half.x && std::fabs(world.y - c.y) <= half.y;
}
