/*
 * Turns the state of the fight into a view of the field and a set of figures. Describe sorts the
 * bosses into blockers and targets by state and counting rule, then lets obstacles and projectiles
 * add to the same view. Summary counts bosses and remaining lives. Both read through handles that
 * may have gone empty, and neither changes the fight.
 */
#include "boss/battle/BossBattle.h"

#include <algorithm>

#include "boss/body/BossBody.h"
#include "boss/fight/BossFight.h"
#include "boss/fight/ThunderPickup.h"
#include "boss/obstacle/Obstacle.h"
#include "boss/projectile/Projectile.h"
#include "platform/Object.h"

void BossBattle::Describe(BattleView& out) const {
    for (const auto& ref : bosses) {
        Object* o = ref.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        const BossBody* body = o->GetComponent<BossBody>();
        const BossFight* fight = o->GetComponent<BossFight>();
        if (!body || !fight || !body->Hittable()) continue;
        BattleView::Target t{o->Position(), body->Velocity(), body->radius,
                             fight->Row().counting == BossFightRow::Counting::ThunderContact};
        // A body that can be hit uses up a ball whatever the state of its fight, so it is a
        // blocker even when it is not a target.
        out.blockers.push_back(t);
        const BossFight::State state = fight->GetState();
        if (state != BossFight::State::Fighting) continue;
        switch (fight->Row().counting) {
            case BossFightRow::Counting::Contact:
            case BossFightRow::Counting::ThunderContact:
                out.targets.push_back(t);
                break;
            // This body stays a blocker only. The view holds one kind of counter, so with several
            // such bosses the last one listed wins.
            case BossFightRow::Counting::BlackGroups:
                out.counterBoss = BattleView::Counter::BlackGroups;
                break;
            case BossFightRow::Counting::BrokenIce:
                out.counterBoss = BattleView::Counter::BrokenIce;
                break;
        }
    }
    for (const auto& ref : pickups) {
        const ThunderPickup* p = ref.Get();
        if (const Object* bubble = p ? p->Bubble() : nullptr) {
            if (!bubble->IsDestroyed()) out.thunderPickups.push_back(bubble->Position());
        }
    }
    Obstacle::Describe(scene(), out);
    Projectile::Describe(scene(), out);
}

BattleViewSource::Figures BossBattle::Summary() const {
    Figures f;
    f.bosses = static_cast<int>(bosses.size());
    f.beaten = beaten;
    for (size_t i = 0; i < bosses.size(); ++i) {
        const Object* o = bosses[i].Get();
        const BossFight* fight = o && !o->IsDestroyed() ? o->GetComponent<BossFight>() : nullptr;
        if (!fight) continue;
        switch (fight->GetState()) {
            case BossFight::State::Waiting:
                // A waiting boss adds its full lives, so startLives must run parallel to bosses:
                // one fighting with 3 lives and one waiting with 8 give 11.
                f.livesLeft += startLives[i];
                break;
            case BossFight::State::Fighting:
                f.livesLeft += std::max(fight->lives, 0);
                break;
            case BossFight::State::Dying:
            case BossFight::State::Finished:
                break;
        }
    }
    return f;
}
