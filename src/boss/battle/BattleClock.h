#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class SkeletonAnimation;

// The time of everything a boss level adds. It stands still while the field is paused (a
// dialog over it, a video, the shop), once the level has ended, and when the level never
// started, so a boss never acts behind a dialog or after the result. It lives on the level's
// "Battle" object, and every wait and task it gives dies with its owner, so nothing a boss
// schedules outlives the level scene.
class BattleClock : public Component {
public:
    using Task = std::function<void()>;

    static BattleClock* Of(const Scene& scene);

    bool Paused() const;
    // The step's time, or 0 while paused.
    float Delta() const;
    // `co_await clock.Wait(s)`: s seconds of unpaused steps, at least one step.
    WaitUntil Wait(float seconds) const;
    // Runs `task` once after `delay` unpaused seconds, unless `owner` has gone by then.
    void Schedule(Component& owner, float delay, Task task) const;

    // Bodies whose animations freeze with the clock.
    void Register(SkeletonAnimation& body);

    void Update() override;

private:
    std::vector<Ref<SkeletonAnimation>> bodies_;
};

// A battle wait through a handle: once the clock has gone (the scene is ending) it never ends.
inline WaitUntil BattleWait(const Ref<BattleClock>& clock, float seconds) {
    if (const BattleClock* c = clock.Get()) return c->Wait(seconds);
    return WaitUntil([] { return false; });
}
