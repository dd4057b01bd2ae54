#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class BossRig;
class SkeletonAnimation;
class Ball;
class ContactRules;

// The part of a boss that shots meet: the root object carries the tag "Boss" and a round
// trigger. A shot ball that touches it is used up there (the ball-side rule), and the fight
// hears of it through `onShot`.
class BossBody : public Component {
public:
    static constexpr const char* kTag = "Boss";

    explicit BossBody(float radius) : radius(radius) {}

    // The "Boss" rule for shot balls: once, wherever boss bodies are built.
    static void InstallContactRule(ContactRules& rules);

    void Awake() override;

    void TakeShot(const Ball& ball);
    // A body that is away (vanished, hidden, beaten) is not hit.
    void SetHittable(bool hittable);
    bool Hittable() const;

    SkeletonAnimation* Skeleton() const { return skeleton_.Get(); }
    BossRig* Rig() const { return rig_.Get(); }
    // How the body moved over the last step, for aiming at it.
    Vec3 Velocity() const { return velocity_; }

    void Update() override;

    float radius;
    std::function<void(const Ball& ball)> onShot;

private:
    Ref<SkeletonAnimation> skeleton_;
    Ref<BossRig> rig_;
    Vec3 lastPosition_;
    Vec3 velocity_;
};
