/*
 * Places copies of effect templates in a ball's scene, with Following building on At.
 */
#include "chain/special/BallEffects.h"

#include "chain/balls/Ball.h"
#include "chain/special/FollowBall.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

// Effects sit this much nearer the viewer than the ball they belong to.
constexpr float kNearer = 1.0f;

}  // namespace

// An empty template creates nothing and returns null, so callers must check the result. A ball at
// z = 0 gets its effect at z = -1.
Object* BallEffects::At(const Template& effect, const Ball& ball, float lifetime) {
    if (!effect) return nullptr;
    Scene& scene = ball.scene();
    Object& copy = scene.Instantiate(effect, ball.Position() - Vec3{0, 0, kNearer});
    if (lifetime > 0) scene.Destroy(copy, lifetime);
    return &copy;
}

Object* BallEffects::Following(const Template& effect, Ball& ball, float lifetime) {
    Object* copy = At(effect, ball, lifetime);
    if (copy) copy->AddComponent<FollowBall>().target = &ball;
    return copy;
}
