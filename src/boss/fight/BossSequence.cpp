/*
 * Moves a fight through its three bosses. NextBoss is called once per beaten boss: it retires that
 * boss at once and leaves the follow-up, the next boss or the end of the level, to the battle
 * clock.
 */
#include "boss/fight/BossSequence.h"

#include "boss/battle/BattleClock.h"
#include "boss/fight/BossFight.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelPlay.h"

void BossSequence::Retire(Object* boss) {
    if (!boss) return;
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (registry && registry->bombExplosion) {
        Object& blast = scene().Instantiate(registry->bombExplosion, boss->Position());
        scene().Destroy(blast, kBlastSeconds);
    }
    // The fight may have removed its body already; removing it twice is harmless.
    if (!boss->IsDestroyed()) scene().Destroy(*boss);
}

void BossSequence::NextBoss() {
    // The first call sees n = 3 and retires slot 0, the third sees n = 1 and retires slot 2. A
    // fourth sees 0 and does nothing.
    const int n = bossesLeft--;
    if (n < 1 || n > 3) return;
    const size_t beaten = static_cast<size_t>(3 - n);
    Retire(bosses[beaten].Get());
    BattleClock* clock = BattleClock::Of(scene());
    if (!clock) return;
    if (n > 1) {
        Ref<Object> next = bosses[beaten + 1];
        // fighting_ moves on only when the next boss really appears, so during the delay Current
        // still looks at the beaten boss's slot.
        clock->Schedule(*this, kNextBossDelay, [this, next] {
            if (Object* boss = next.Get()) {
                boss->SetActive(true);
                ++fighting_;
            }
        });
        return;
    }
    clock->Schedule(*this, kFinishDelay, [this] {
        if (LevelPlay* level = LevelPlay::In(scene())) {
            level->OnCompletePath(level->numPaths);
        }
    });
}

BossFight* BossSequence::Current() const {
    Object* boss = bosses[static_cast<size_t>(fighting_)].Get();
    return boss ? boss->GetComponent<BossFight>() : nullptr;
}
