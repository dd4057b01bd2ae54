#include "boss/body/BossBody.h"

#include "boss/body/BossRig.h"
#include "chain/balls/Ball.h"
#include "chain/special/ContactRules.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"

void BossBody::InstallContactRule(ContactRules& rules) {
    rules.SetTagRule(kTag, [](Ball& ball, Object& other) {
        // Only a ball in flight: chain balls rolling under a body and balls waiting in the
        // launcher never count.
        if (ball.status != Ball::Status::Flying) return;
        BossBody* body = other.GetComponent<BossBody>();
        if (body && body->Hittable()) body->TakeShot(ball);
        // Used up on the body: it neither flies through nor joins a chain behind it.
        ContactRules::EndShot(ball);
    });
}

void BossBody::Awake() {
    object().tag = kTag;
    object().collider = Collider::MakeSphere(radius);
    skeleton_ = object().GetComponent<SkeletonAnimation>();
    rig_ = object().GetComponent<BossRig>();
    lastPosition_ = object().Position();
}

void BossBody::TakeShot(const Ball& ball) {
    if (onShot) onShot(ball);
}

void BossBody::SetHittable(bool hittable) {
    if (object().collider) object().collider->enabled = hittable;
}

bool BossBody::Hittable() const {
    return object().collider && object().collider->enabled && !object().IsDestroyed();
}

void BossBody::Update() {
    Vec3 now = object().Position();
    velocity_ = (now - lastPosition_) / GameTime::kDeltaTime;
    lastPosition_ = now;
}
