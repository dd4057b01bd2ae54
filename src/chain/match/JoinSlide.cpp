#include "chain/match/JoinSlide.h"

Vec3 JoinSlide::Step(Vec3 position, Vec3 target, Vec3& velocity, float dt) {
    const float omega = 2.0f / kSmoothTime;
    const float x = omega * dt;
    // A close polynomial fit of exp(-x), cheap and stable for any frame length.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = position - target;
    const Vec3 t = (velocity + offset * omega) * dt;
    velocity = (velocity - t * omega) * e;
    Vec3 next = target + (offset + t) * e;
    if (Vec3::Dot(target - position, next - target) > 0) {
        velocity = Vec3{};
        return target;
    }
    return next;
}
