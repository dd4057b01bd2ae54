/*
 * Creates tweens and advances them once per Step, writing positions, scales or plain values to
 * their targets and callbacks. A tween goes from Add through its delay to Begin, which reads the
 * starting state and works out the duration, and then to Apply on each step until progress reaches
 * 1. Ending a tween only sets killed_; the erase at the end of Step frees it, so the list does not
 * shrink while callbacks run.
 */
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Object.h"

Tween& TweenManager::Add(Tween::Kind kind, Object* target, std::weak_ptr<const void> life,
                         float time) {
    auto t = std::make_unique<Tween>();
    // Ids start at 1 and are not reused, so 0 matches no tween.
    t->id_ = nextId_++;
    t->kind_ = kind;
    t->target_ = target;
    t->ownerLife_ = std::move(life);
    t->timeOrSpeed_ = time;
    tweens_.push_back(std::move(t));
    // Each tween has its own allocation, so this reference stays valid when the vector grows,
    // until the tween is erased.
    return *tweens_.back();
}

Tween& TweenManager::Move(Object& target, Vec3 to, float time) {
    Tween& t = Add(Tween::Kind::Move, &target, target.LifeToken(), time);
    t.to_ = to;
    return t;
}

Tween& TweenManager::MoveLocal(Object& target, Vec3 to, float time) {
    Tween& t = Add(Tween::Kind::MoveLocal, &target, target.LifeToken(), time);
    t.to_ = to;
    return t;
}

Tween& TweenManager::Scale(Object& target, Vec3 to, float time) {
    Tween& t = Add(Tween::Kind::Scale, &target, target.LifeToken(), time);
    t.to_ = to;
    return t;
}

Tween& TweenManager::MovePath(Object& target, std::vector<Vec3> points, float time) {
    Tween& t = Add(Tween::Kind::Path, &target, target.LifeToken(), time);
    t.path_ = std::move(points);
    return t;
}

Tween& TweenManager::Value(Component& owner, float from, float to, float time,
                           std::function<void(float)> onUpdate) {
    // There is no target object, so KillAll does not reach value tweens; they end by id, with
    // their owner or on completion.
    Tween& t = Add(Tween::Kind::Value, nullptr, owner.LifeToken(), time);
    t.fromValue_ = from;
    t.toValue_ = to;
    t.onUpdate_ = std::move(onUpdate);
    return t;
}

void TweenManager::Kill(uint64_t id) {
    for (auto& t : tweens_) {
        if (t->id_ == id) t->killed_ = true;
    }
}

void TweenManager::KillAll(const Object& target) {
    for (auto& t : tweens_) {
        if (t->target_ == &target) t->killed_ = true;
    }
}

bool TweenManager::IsRunning(uint64_t id) const {
    // A tween still in its delay counts as running.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->id_ == id && !t->killed_; });
}

void TweenManager::Begin(Tween& t) {
    t.started_ = true;
    float distance = 0;
    switch (t.kind_) {
        case Tween::Kind::Move:
            // The start is read here, not at creation, so a delayed tween sets off from wherever
            // the target is when the delay ends.
            t.from_ = t.target_->Position();
            distance = Vec3::Distance(t.from_, t.to_);
            break;
        case Tween::Kind::MoveLocal:
            t.from_ = t.target_->localPosition;
            distance = Vec3::Distance(t.from_, t.to_);
            break;
        case Tween::Kind::Scale:
            t.from_ = t.target_->localScale;
            distance = Vec3::Distance(t.from_, t.to_);
            break;
        case Tween::Kind::Path:
            // Running totals: points (0,0), (3,0), (3,4) give 0, 3, 7. The leading 0 keeps back()
            // valid for an empty path.
            t.pathLengths_.assign(1, 0.f);
            for (size_t i = 1; i < t.path_.size(); ++i) {
                t.pathLengths_.push_back(t.pathLengths_.back() +
                                         Vec3::Distance(t.path_[i - 1], t.path_[i]));
            }
            distance = t.pathLengths_.back();
            break;
        case Tween::Kind::Value:
            distance = std::abs(t.toValue_ - t.fromValue_);
            break;
    }
    // When speed based, a distance of 6 at speed 3 takes 2 seconds. A speed of zero or less gives
    // duration 0, which Step treats as finished at once.
    t.duration_ =
        t.speedBased_ ? (t.timeOrSpeed_ > 0 ? distance / t.timeOrSpeed_ : 0) : t.timeOrSpeed_;
}

void TweenManager::Apply(Tween& t, float e) {
    switch (t.kind_) {
        case Tween::Kind::Move:
            t.target_->SetPosition(Vec3::Lerp(t.from_, t.to_, e));
            break;
        case Tween::Kind::MoveLocal:
            t.target_->localPosition = Vec3::Lerp(t.from_, t.to_, e);
            break;
        case Tween::Kind::Scale:
            t.target_->localScale = Vec3::Lerp(t.from_, t.to_, e);
            break;
        case Tween::Kind::Path: {
            // Must precede the search, where size() - 1 would wrap around for an empty path.
            if (t.path_.empty()) break;
            // With totals 0, 3, 7 and e = 0.5, `want` is 3.5 and the search stops at i = 2. That
            // is 0.5 into a segment of 4, so f = 0.125 and the target lands at (3, 0.5).
            float want = e * t.pathLengths_.back();
            size_t i = 1;
            while (i < t.path_.size() - 1 && t.pathLengths_[i] < want) {
                ++i;
            }
            if (t.path_.size() == 1) {
                t.target_->SetPosition(t.path_[0]);
                break;
            }
            float segment = t.pathLengths_[i] - t.pathLengths_[i - 1];
            // A segment of zero length counts as finished, which avoids dividing by zero. The
            // clamp below holds the target at the path's ends if the eased value leaves 0 to 1;
            // the plain Lerp cases go past their ends.
            float f = segment > 0 ? (want - t.pathLengths_[i - 1]) / segment : 1.f;
            t.target_->SetPosition(Vec3::Lerp(t.path_[i - 1], t.path_[i], std::clamp(f, 0.f, 1.f)));
            break;
        }
        case Tween::Kind::Value:
            break;
    }
}

void TweenManager::Step(float dt) {
    // Callbacks may start new tweens; those wait for the next step.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.killed_) continue;
        if (t.ownerLife_.expired()) {
            t.killed_ = true;
            continue;
        }
        t.elapsed_ += dt;
        if (t.elapsed_ < t.delay_) continue;
        if (!t.started_) Begin(t);
        // elapsed_ includes the delay: 1.5 elapsed with delay 0.5 and duration 2 gives 0.5.
        float progress = t.duration_ > 0 ? (t.elapsed_ - t.delay_) / t.duration_ : 1.f;
        progress = std::clamp(progress, 0.f, 1.f);
        float eased = ApplyEase(t.ease_, progress);
        Apply(t, eased);
        if (t.onUpdate_) {
            float value = t.kind_ == Tween::Kind::Value
                              ? t.fromValue_ + (t.toValue_ - t.fromValue_) * eased
                              : eased;
            t.onUpdate_(value);
        }
        // The flag is checked again because onUpdate_ may have killed this tween, and then
        // onComplete_ must not run. It is set before `done` is called, so IsRunning is already
        // false inside that callback.
        if (progress >= 1.f && !tweens_[i]->killed_) {
            tweens_[i]->killed_ = true;
            if (auto done = std::move(tweens_[i]->onComplete_)) done();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed_; });
}
