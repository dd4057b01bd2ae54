/*
 * Copies position one way, from ball to effect, and skips updates without a target.
 */
#include "chain/special/FollowBall.h"

#include "chain/balls/Ball.h"
#include "platform/Object.h"

void FollowBall::Update() {
    Ball* ball = target.Get();
    if (!ball) return;
    Vec3 at = ball->Position();
    Vec3 p = object().Position();
    object().SetPosition({at.x, at.y, p.z});
}
