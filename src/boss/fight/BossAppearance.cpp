/*
 * Switches the boss on when timeL has passed on the battle clock. A ruby-gated boss is switched
 * off at once if rubyBoxOn is false; otherwise it is destroyed timeHide later, if it still exists.
 */
#include "boss/fight/BossAppearance.h"

#include "boss/battle/BattleClock.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/core/RunState.h"

void BossAppearance::Start() {
    Object* body = boss.Get();
    BattleClock* clock = BattleClock::Of(scene());
    if (!body || !clock) return;
    if (setup.kind == BossAppearanceKind::RubyGated && !RunState::Of(engine()).rubyBoxOn) {
        body->SetActive(false);
        return;
    }
    // The callbacks look the boss up again when they run, since it may be gone by then.
    Ref<Object> target = boss;
    clock->Schedule(*this, setup.timeL, [target] {
        if (Object* o = target.Get()) o->SetActive(true);
    });
    if (setup.kind == BossAppearanceKind::RubyGated) {
        // It leaves without a win: the level goes on without it.
        clock->Schedule(*this, setup.timeL + setup.timeHide, [this, target] {
            if (Object* o = target.Get()) scene().Destroy(*o);
        });
    }
}
