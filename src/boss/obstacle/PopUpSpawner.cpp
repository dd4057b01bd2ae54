/*
 * Runs one endless routine on the battle clock that puts a gunner up and schedules its removal.
 * With an interval of 2, gunners come at 2, 6 and 10 seconds.
 */
#include "boss/obstacle/PopUpSpawner.h"

#include "boss/battle/BattleClock.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void PopUpSpawner::Start() {
    if (BattleClock::Of(scene())) StartRoutine(Loop());
}

Routine PopUpSpawner::Loop() {
    for (;;) {
        const BattleClock* clock = BattleClock::Of(scene());
        if (!clock) co_return;
        co_await clock->Wait(setup.interval);
        // The upper bound is left out, so the index is 0, 1 or 2.
        const int r = engine().random().Range(0, 3);
        if (minion) {
            Object& o = scene().Instantiate(minion, setup.points[static_cast<size_t>(r)]);
            shown = &o;
            ++spawned;
            // A shot may break the gunner before its time is up; the Ref then gives null and
            // nothing is destroyed twice.
            Ref<Object> copy(o);
            // On the battle clock, so a gunner stays its full time however long a dialog was up.
            clock->Schedule(*this, setup.interval, [this, copy] {
                if (Object* g = copy.Get()) scene().Destroy(*g);
            });
        }
        co_await clock->Wait(setup.interval);
    }
}
