// Ball: what a ball does when another object's trigger meets its own. The engine reports a
// contact to both objects; the rules are written so that only one of the two balls acts.
#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/level/LevelState.h"
#include "chain/special/ContactRules.h"
#include "platform/Object.h"
#include "shell/core/Timer.h"

namespace {

constexpr const char* kBallTag = "Sphere";

}  // namespace

void Ball::OnTriggerEnter(Object& other) {
    if (other.tag == kBallTag) {
        Ball* s = other.GetComponent<Ball>();
        if (!s) return;
        if (status == Status::Moving && IsHead() && s->status == Status::Moving &&
            s == NextTowardsHole()) {
            OnSegmentContact(*s);
        } else if (status == Status::Flying && s->status == Status::Moving) {
            OnFiredTouch(*s);
        } else if (status == Status::Joining) {
            OnNeighbourWhileJoining(*s);
        }
        return;
    }
    // Copied: a rule may replace rules while it runs.
    if (const ContactRules::TagRule* rule = level().contacts.FindTagRule(other.tag)) {
        ContactRules::TagRule run = *rule;
        run(*this, other);
    }
}

void Ball::OnTriggerExit(Object& other) {
    if (other.tag != kBallTag || status != Status::Flying) return;
    const Ball* s = other.GetComponent<Ball>();
    if (s && s->type == Type::Pusher) touchedPusher.Reset();
}

void Ball::OnFiredTouch(Ball& touched) {
    // A chain ball outside any chain (none in play) has no slot to offer.
    if (!touched.controller || touched.IndexInList() < 0) return;
    controller = touched.controller;
    if (touched.iceLayer != 0) touched.BreakIce();
    if (touched.type == Type::Pusher) {
        // Fired balls pass through pushers; remember it in case this one becomes a head.
        touchedPusher = &touched;
        return;
    }
    if (auto special = ContactRules::SpecialOf(*this, touched)) {
        if (const ContactRules::SpecialRule* rule = level().contacts.FindSpecialRule(*special)) {
            ContactRules::SpecialRule run = *rule;
            run(*this, touched);
        }
        return;
    }
    InsertNextTo(touched);
}

void Ball::OnSegmentContact(Ball& front) {
    // The front part was rolling back into this one: the joint is checked once it has joined.
    const bool reversing = front.direction() != direction();
    if (front.type == Type::Pusher) {
        BeginReplacingPusher(front);
        return;
    }
    if (replacingPusher && !pushedToJoin) {
        replacingPusher = false;
        LevelScope::Ensure(scene()).play.EndReplacingPusher();
        pendingEndReplacingPusher = false;
        SetSpeed(WithoutReplaceSpeed(speed));
    }
    // The front part takes this part's motion.
    for (Ball* b = &front; b; b = b->leader()) {
        b->easingToSpeed = easingToSpeed;
        b->SetDirection(direction());
        if (!b->IsHead()) {
            b->SetSpeedAtOnce(speed);
            continue;
        }
        if (replacingPusher && pushedToJoin) {
            replacingPusher = false;
            b->pendingEndReplacingPusher = true;
        }
        if (pendingEndReplacingPusher) b->pendingEndReplacingPusher = true;
        if (pushedToJoin) {
            pushedToJoin = false;
            b->pushedToJoin = true;
        }
        b->SetSpeed(speed);
    }
    SetLeader(&front);
    if (!reversing) return;
    // Owned by the controller rather than this ball, so that the roll-back's state ends even
    // when this ball is removed before the next frame.
    Chain* path = controller.Get();
    if (!path) {
        LevelScope::Ensure(scene()).play.EndReversing();
        return;
    }
    path->OnRollBackArrived();
    Ref<Ball> joint = this;
    Timer::Schedule(*path, 0, [path, joint] {
        LevelScope::Ensure(path->scene()).play.EndReversing();
        Ball* b = joint.Get();
        if (b && b->status == Status::Moving) {
            path->CheckGroupAt(*b, Chain::kMinGroup);
        }
    });
}

void Ball::BeginReplacingPusher(Ball& pusher) {
    pusher.Explode();
    if (IndexInList() == 0 || LevelScope::Ensure(scene()).play.IsReplacingPusher() || leader())
        return;
    SetSpeedAtOnce(speed + REPLACE_SPEED);
    replacingPusher = true;
    LevelScope::Ensure(scene()).play.BeginReplacingPusher();
}

void Ball::EndReplacingPusher() {
    // A pending end stands for a replacement still under way, handed on by the replacing
    // head: dropping it must end that replacement too, or the field would never be calm.
    if (replacingPusher || pendingEndReplacingPusher)
        LevelScope::Ensure(scene()).play.EndReplacingPusher();
    replacingPusher = false;
    pendingEndReplacingPusher = false;
}
