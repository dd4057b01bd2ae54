// SphereController: insertion into the list, the match check, and closing the gaps that
// explosions leave.
#include <algorithm>
#include <vector>

#include "chain/SphereController.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/Sphere.h"
#include "chain/level/ChainHooks.h"
#include "chain/level/GameState.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "shell/core/Timer.h"

namespace {

using Kind = SphereKind;

// Effects that follow a ball sit this much nearer the viewer than the ball.
constexpr float kEffectDepth = -1.0f;

bool IsPusher(const Sphere* s) {
    return s && s->type == Kind::Pusher;
}

}  // namespace

void SphereController::Insert(Sphere& sphere, int index) {
    index = std::clamp(index, 0, static_cast<int>(spheres.size()));
    spheres.insert(spheres.begin() + index, Ref<Sphere>(sphere));
    if (IsNormalColor(sphere.type)) {
        Add2ListTypes(sphere.type);
    } else if (sphere.type == Kind::MultiColor) {
        listMultiColors.emplace_back(&sphere);
    }
    Subscribe(sphere);
}

void SphereController::OnListSpheresChanged(Sphere& sphere, int minForExploding) {
    const bool joker = sphere.type == Kind::MultiColor;
    if (joker && sphere.isHeader()) {
        // A joker heading a segment waits until its segment has joined the part in front.
        Sphere* next = sphere.GetNext();
        if (next && !IsPusher(next)) {
            ArrangeSpheres(false);
            return;
        }
    }
    std::vector<Sphere*> group = joker ? sphere.GetTheSamesOfMultiColor() : sphere.GetTheSames();
    // Hidden balls group only with each other and never explode together; stones never do.
    const bool explodes = !group.empty() && static_cast<int>(group.size()) >= minForExploding &&
                          group.front()->type != Kind::Hidden && group.front()->type != Kind::Stone;
    if (explodes) {
        ExplodeGroup(group);
    } else if (!joker) {
        // A joker elsewhere may have been waiting for this change; the checks may remove jokers.
        for (int i = static_cast<int>(listMultiColors.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(listMultiColors.size())) continue;
            if (Sphere* m = listMultiColors[static_cast<size_t>(i)].Get()) {
                OnListSpheresChanged(*m, kMinGroup);
            }
        }
    }
    ExplodeFrontPushers();
    ArrangeSpheres(explodes);
}

void SphereController::ExplodeGroup(const std::vector<Sphere*>& group) {
    Sphere* first = group.front();
    Sphere* last = group.back();
    if (first->iceLayer == 0) {
        RevealHiddenSphere(first->leader());
        BreakIceSphere(first->leader());
    }
    if (last->iceLayer == 0) {
        RevealHiddenSphere(last->follower());
        BreakIceSphere(last->follower());
        if (last->type == Kind::Black) --a;
    }
    // All are marked before any goes, so the speed is handed over only across the last ball.
    const Sphere* head = Sphere::GetHead(first);
    const bool replacing = head->replacingPusher, pendingReplacing = head->pendingReplacingPusher;
    for (Sphere* b : group) {
        if (b->iceLayer != 0) continue;
        b->status = Sphere::Status::Exploding;
        b->replacingPusher = replacing;
        b->pendingReplacingPusher = pendingReplacing;
    }
    // An iced ball loses a layer and stays, but counts in the score.
    for (Sphere* b : group) {
        if (b->iceLayer != 0) {
            b->BreakIce();
            b->willExplode = false;
        } else {
            b->Explode();
        }
    }
    const int n = static_cast<int>(group.size());
    if (ChainHooks::updateLauncherBalls) ChainHooks::updateLauncherBalls();
    if (ChainHooks::addScore) ChainHooks::addScore(GroupScore(n));
    if (ChainHooks::giveCompliment) ChainHooks::giveCompliment(group);
    if (ChainHooks::spawnRandomItem) ChainHooks::spawnRandomItem(group);
}

void SphereController::ExplodeFrontPushers() {
    for (int i = static_cast<int>(listPushers.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(listPushers.size())) continue;
        Sphere* p = listPushers[static_cast<size_t>(i)].Get();
        if (!p || !p->isHeader()) continue;
        const int at = p->IndexInList();
        if (at == 0 || IsPusher(p->GetNext(at))) {
            p->Explode();
            if (ChainHooks::addScore) ChainHooks::addScore(PUSHER_BONUS);
        }
    }
}

void SphereController::ArrangeSpheres(bool isExploding) {
    // Reversing may change the list under the pass, so its size is read every step.
    for (size_t i = 0; i < spheres.size(); ++i) {
        Sphere* s = spheres[i].Get();
        // Only the tail of a segment borders a gap; a ball still sliding in is no tail.
        if (!s || IsPusher(s) || s->follower() || s->status != Sphere::Status::Moving) continue;
        if (i + 1 < spheres.size()) {
            const Sphere* p = spheres[i + 1].Get();
            // A ball sliding into this gap closes it itself; rolling the front part back
            // would close the gap it needs.
            if (!p || p->status == Sphere::Status::Joining) continue;
            const bool match = p->type == Kind::Pusher || p->type == Kind::MultiColor ||
                               s->type == Kind::MultiColor || s->type == p->type;
            if (!match) {
                Stop(*s);
            } else if (!GameState::IsReversing()) {
                Reverse(*s, isExploding);
            }
        } else if (!completeSpawning && DistanceToLast() >= kWaveGap) {
            // Nothing behind: a lone front part stops once it is clear of the entry, and the
            // next wave pushes it on.
            Stop(*s);
        }
    }
}

void SphereController::KeepLastPartRolling() {
    // A stopped part waits for the part behind it to push it on. The last part has none: only
    // a wave still to come can push it, and a wave enters only with room at the entry (a
    // closing pusher hung behind a stopped part can take that room). Otherwise nothing would
    // ever move it, and it would hold the path for ever, stones and all.
    Sphere* last = spheres.empty() ? nullptr : spheres.back().Get();
    // Followers take their head's speed, so the last ball tells cheaply whether its part stands.
    if (!last || last->status != Sphere::Status::Moving || last->speed != 0) return;
    if (!completeSpawning && DistanceToLast() >= kWaveGap) return;
    Sphere* head = Sphere::GetHead(last);
    if (!head || head->status != Sphere::Status::Moving || head->speed != 0) return;
    head->SetDirection(1);
    head->SetSpeed(defaultSpeed);
}

void SphereController::Reverse(Sphere& tail, bool isExploding) {
    GameState::BeginReversing();
    rollBack_.tail = &tail;
    if (!isExploding) {
        DoReverse(tail);
        rollBack_.rolling = true;
        return;
    }
    // Let the explosion be seen before the front part rolls back.
    Stop(tail);
    rollBack_.rolling = false;
    Ref<Sphere> waiting = &tail;
    Timer::Schedule(*this, REVERSE_DELAY, [this, waiting] {
        Sphere* t = waiting.Get();
        if (t && t->status == Sphere::Status::Moving && !t->follower()) {
            DoReverse(*t);
            rollBack_.rolling = true;
        } else {
            rollBack_ = {};
            GameState::EndReversing();
        }
    });
}

void SphereController::WatchRollBack() {
    if (!rollBack_.rolling) return;
    Sphere* tail = rollBack_.tail.Get();
    Sphere* head = tail && tail->status == Sphere::Status::Moving ? Sphere::GetHead(tail) : nullptr;
    const bool atEntry = head && tail->pathIndex == 0 && tail->DistanceToIndex() <= Sphere::RADIUS;
    if (head && head->direction() == -1 && !atEntry) return;
    // The part was removed, turned round by something else, or rolled back to the entry with
    // nothing left behind it: it will meet nothing, so the roll-back ends here.
    rollBack_ = {};
    GameState::EndReversing();
    if (atEntry) {
        for (Sphere* b = tail; b; b = b->leader()) {
            b->SetDirection(1);
        }
        head->SetSpeedAtOnce(defaultSpeed);
    }
}

void SphereController::DoReverse(Sphere& tail) {
    HoldPart(tail, Sphere::REVERSE_SPEED, true);
}

void SphereController::Stop(Sphere& tail) {
    HoldPart(tail, 0, false);
}

void SphereController::HoldPart(Sphere& tail, float speed, bool reverse) {
    for (Sphere* b = &tail; b; b = b->leader()) {
        b->SetSpeedAtOnce(speed);
        b->tweeningTo.reset();
        if (reverse) b->SetDirection(-1);
        if (b->isHeader()) b->EndReplacingPusher();
    }
}

void SphereController::RevealHiddenSphere(Sphere* sphere) {
    if (!sphere || sphere->type != Kind::Hidden) return;
    MonoUtils* registry = MonoUtils::instance;
    const size_t colour = static_cast<size_t>(sphere->hiddenType);
    if (registry && colour < registry->sphereMaterials.size()) {
        sphere->material = registry->sphereMaterials[colour];
    }
    // The tally has counted it under its concealed colour all along.
    sphere->type = sphere->hiddenType;
    if (registry && registry->hiddenExplosion) {
        Object& fx = scene().Instantiate(registry->hiddenExplosion, sphere->Position(), 0,
                                         &sphere->object());
        fx.localPosition = {0, 0, kEffectDepth};
    }
}

void SphereController::BreakIceSphere(Sphere* sphere) {
    if (sphere && sphere->iceLayer != 0) sphere->BreakIce();
}
