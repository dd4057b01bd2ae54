/*
 * Switches the wall off, then loops on battle time: wait `hidden` seconds, show it, wait `shown`
 * seconds, hide it. Without a battle clock no loop starts.
 */
#include "boss/obstacle/BlinkingObstacle.h"

#include "boss/battle/BattleClock.h"
#include "platform/Object.h"
#include "platform/Scene.h"

void BlinkingObstacle::Start() {
    if (Object* w = wall.Get()) w->SetActive(false);
    if (BattleClock::Of(scene())) StartRoutine(Loop());
}

Routine BlinkingObstacle::Loop() {
    for (;;) {
        const BattleClock* clock = BattleClock::Of(scene());
        // The wall can be destroyed during either wait, so it is looked up again after each one;
        // once it is gone the loop ends here.
        if (!clock || !wall.Get()) co_return;
        co_await clock->Wait(static_cast<float>(setup.hidden));
        if (Object* w = wall.Get()) {
            w->SetActive(true);
            ++shownCount;
        }
        co_await clock->Wait(static_cast<float>(setup.shown));
        if (Object* w = wall.Get()) w->SetActive(false);
    }
}
