/*
 * Gives boss code a time that stops while the field is paused or the level is not being played.
 * Delta, the waits and the animation speed of registered bodies all follow Paused, so they stop
 * and resume together.
 */
#include "boss/battle/BattleClock.h"

#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/level/LevelPlay.h"
#include "shell/core/RunState.h"

namespace {
// The wait and the task are taken by value, so the coroutine keeps its own copies while it is
// suspended.
Routine RunLater(WaitUntil wait, BattleClock::Task task) {
    co_await wait;
    task();
}
}  // namespace

BattleClock* BattleClock::Of(const Scene& scene) {
    return scene.FindComponent<BattleClock>();
}

bool BattleClock::Paused() const {
    if (RunState::Of(engine()).fieldPaused) return true;
    const LevelPlay* level = LevelPlay::In(scene());
    return !level || level->status != LevelPlay::Status::Playing;
}

float BattleClock::Delta() const {
    return Paused() ? 0.f : GameTime::kDeltaTime;
}

WaitUntil BattleClock::Wait(float seconds) const {
    Ref<const BattleClock> self(*this);
    int left = GameTime::StepsFor(seconds);
    // A clock that has gone (the scene is ending) never lets the wait finish.
    return WaitUntil([self, left]() mutable {
        const BattleClock* clock = self.Get();
        // With three steps left, the third unpaused check ends the wait; paused checks leave the
        // count alone.
        if (clock && !clock->Paused()) --left;
        return left <= 0;
    });
}

void BattleClock::Schedule(Component& owner, float delay, Task task) const {
    owner.StartRoutine(RunLater(Wait(delay), std::move(task)));
}

void BattleClock::Register(SkeletonAnimation& body) {
    bodies_.emplace_back(&body);
}

void BattleClock::Update() {
    const float scale = Paused() ? 0.f : 1.f;
    for (auto& ref : bodies_) {
        if (SkeletonAnimation* body = ref.Get()) body->timeScale = scale;
    }
    std::erase_if(bodies_, [](const Ref<SkeletonAnimation>& r) { return !r.Get(); });
}
