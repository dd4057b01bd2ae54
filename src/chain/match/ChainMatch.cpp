// Chain: insertion into the list, the match check, and closing the gaps that
// explosions leave.
#include <algorithm>
#include <vector>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "shell/core/Timer.h"

namespace {

using Kind = BallKind;

// Effects that follow a ball sit this much nearer the viewer than the ball.
constexpr float kEffectDepth = -1.0f;

bool IsPusher(const Ball* s) {
    return s && s->type == Kind::Pusher;
}

}  // namespace

void Chain::Insert(Ball& ball, int index) {
    index = std::clamp(index, 0, static_cast<int>(balls.size()));
    balls.insert(balls.begin() + index, Ref<Ball>(ball));
    if (IsNormalColor(ball.type)) {
        level().colours.Add(ball.type);
    } else if (ball.type == Kind::Joker) {
        jokers.emplace_back(&ball);
    }
    Subscribe(ball);
}

void Chain::CheckGroupAt(Ball& ball, int minForExploding) {
    const bool joker = ball.type == Kind::Joker;
    if (joker && ball.IsHead()) {
        // A joker heading a segment waits until its segment has joined the part in front.
        Ball* next = ball.NextTowardsHole();
        if (next && !IsPusher(next)) {
            CloseGaps(false);
            return;
        }
    }
    std::vector<Ball*> group = joker ? ball.JokerGroup() : ball.RunOfSameKind();
    // Hidden balls group only with each other and never explode together; stones never do.
    const bool explodes = !group.empty() && static_cast<int>(group.size()) >= minForExploding &&
                          group.front()->type != Kind::Hidden && group.front()->type != Kind::Stone;
    if (explodes) {
        ExplodeGroup(group);
    } else if (!joker) {
        // A joker elsewhere may have been waiting for this change; the checks may remove jokers.
        for (int i = static_cast<int>(jokers.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(jokers.size())) continue;
            if (Ball* m = jokers[static_cast<size_t>(i)].Get()) {
                CheckGroupAt(*m, kMinGroup);
            }
        }
    }
    ExplodeFrontPushers();
    CloseGaps(explodes);
}

void Chain::ExplodeGroup(const std::vector<Ball*>& group) {
    Ball* first = group.front();
    Ball* last = group.back();
    if (first->iceLayer == 0) {
        RevealHidden(first->leader());
        BreakIceOf(first->leader());
    }
    if (last->iceLayer == 0) {
        RevealHidden(last->follower());
        BreakIceOf(last->follower());
        if (last->type == Kind::Black) --level().blackGroupsLeft;
    }
    // All are marked before any goes, so the speed is handed over only across the last ball.
    const Ball* head = Ball::Head(first);
    const bool replacing = head->replacingPusher, pendingReplacing = head->pendingReplacingPusher;
    for (Ball* b : group) {
        if (b->iceLayer != 0) continue;
        b->status = Ball::Status::Exploding;
        b->replacingPusher = replacing;
        b->pendingReplacingPusher = pendingReplacing;
    }
    // An iced ball loses a layer and stays, but counts in the score.
    for (Ball* b : group) {
        if (b->iceLayer != 0) {
            b->BreakIce();
            b->willExplode = false;
        } else {
            b->Explode();
        }
    }
    const int n = static_cast<int>(group.size());
    LevelScope::Notify(scene(), &ChainEvents::dropLostColours);
    LevelScope::Notify(scene(), &ChainEvents::addScore, GroupScore(n));
    LevelScope::Notify(scene(), &ChainEvents::praiseGroup, group);
    LevelScope::Notify(scene(), &ChainEvents::maybeDropItem, group);
}

void Chain::ExplodeFrontPushers() {
    for (int i = static_cast<int>(pushers.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(pushers.size())) continue;
        Ball* p = pushers[static_cast<size_t>(i)].Get();
        if (!p || !p->IsHead()) continue;
        const int at = p->IndexInList();
        if (at == 0 || IsPusher(p->NextTowardsHole(at))) {
            p->Explode();
            LevelScope::Notify(scene(), &ChainEvents::addScore, PUSHER_BONUS);
        }
    }
}

void Chain::CloseGaps(bool isExploding) {
    // Reversing may change the list under the pass, so its size is read every step.
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball* s = balls[i].Get();
        // Only the tail of a segment borders a gap; a ball still sliding in is no tail.
        if (!s || IsPusher(s) || s->follower() || s->status != Ball::Status::Moving) continue;
        if (i + 1 < balls.size()) {
            const Ball* p = balls[i + 1].Get();
            // A ball sliding into this gap closes it itself; rolling the front part back
            // would close the gap it needs.
            if (!p || p->status == Ball::Status::Joining) continue;
            const bool match = p->type == Kind::Pusher || p->type == Kind::Joker ||
                               s->type == Kind::Joker || s->type == p->type;
            if (!match) {
                Stop(*s);
            } else if (!LevelScope::Ensure(scene()).play.IsReversing()) {
                Reverse(*s, isExploding);
            }
        } else if (!allWavesEntered && LastBallDistanceFromEntry() >= kWaveGap) {
            // Nothing behind: a lone front part stops once it is clear of the entry, and the
            // next wave pushes it on.
            Stop(*s);
        }
    }
}

void Chain::KeepLastPartRolling() {
    // A stopped part waits for the part behind it to push it on. The last part has none: only
    // a wave still to come can push it, and a wave enters only with room at the entry (a
    // closing pusher hung behind a stopped part can take that room). Otherwise nothing would
    // ever move it, and it would hold the path for ever, stones and all.
    Ball* last = balls.empty() ? nullptr : balls.back().Get();
    // Followers take their head's speed, so the last ball tells cheaply whether its part stands.
    if (!last || last->status != Ball::Status::Moving || last->speed != 0) return;
    if (!allWavesEntered && LastBallDistanceFromEntry() >= kWaveGap) return;
    Ball* head = Ball::Head(last);
    if (!head || head->status != Ball::Status::Moving || head->speed != 0) return;
    head->SetDirection(1);
    head->SetSpeed(cruisingSpeed);
}

void Chain::Reverse(Ball& tail, bool isExploding) {
    LevelScope::Ensure(scene()).play.BeginReversing();
    rollBack_.tail = &tail;
    if (!isExploding) {
        RollBack(tail);
        rollBack_.rolling = true;
        return;
    }
    // Let the explosion be seen before the front part rolls back.
    Stop(tail);
    rollBack_.rolling = false;
    Ref<Ball> waiting = &tail;
    Timer::Schedule(*this, REVERSE_DELAY, [this, waiting] {
        Ball* t = waiting.Get();
        if (t && t->status == Ball::Status::Moving && !t->follower()) {
            RollBack(*t);
            rollBack_.rolling = true;
        } else {
            rollBack_ = {};
            LevelScope::Ensure(scene()).play.EndReversing();
        }
    });
}

void Chain::WatchRollBack() {
    if (!rollBack_.rolling) return;
    Ball* tail = rollBack_.tail.Get();
    Ball* head = tail && tail->status == Ball::Status::Moving ? Ball::Head(tail) : nullptr;
    const bool atEntry = head && tail->pathIndex == 0 &&
                         tail->path().DistanceIntoSegment(tail->pathPoint()) <= Ball::RADIUS;
    // A gap closing in front of it can stop the part on its way back, when the balls there no
    // longer match: standing, it would never reach the part behind it.
    const bool stopped = head && head->speed == 0;
    if (head && head->direction() == -1 && !atEntry && !stopped) return;
    // The part was removed, turned round or stopped by something else, or rolled back to the
    // entry with nothing left behind it: it will meet nothing, so the roll-back ends here.
    rollBack_ = {};
    LevelScope::Ensure(scene()).play.EndReversing();
    if (!atEntry && !stopped) return;
    // It faces the hole again, as any part waiting to be pushed on does.
    for (Ball* b = tail; b; b = b->leader()) {
        b->SetDirection(1);
    }
    if (atEntry) head->SetSpeedAtOnce(cruisingSpeed);
}

void Chain::RollBack(Ball& tail) {
    HoldPart(tail, Ball::REVERSE_SPEED, true);
}

void Chain::Stop(Ball& tail) {
    HoldPart(tail, 0, false);
}

void Chain::HoldPart(Ball& tail, float speed, bool reverse) {
    for (Ball* b = &tail; b; b = b->leader()) {
        b->SetSpeedAtOnce(speed);
        b->easingToSpeed.reset();
        if (reverse) b->SetDirection(-1);
        if (b->IsHead()) b->EndReplacingPusher();
    }
}

void Chain::RevealHidden(Ball* ball) {
    if (!ball || ball->type != Kind::Hidden) return;
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    const size_t colour = static_cast<size_t>(ball->hiddenColour);
    if (registry && colour < registry->ballMaterials.size()) {
        ball->material = registry->ballMaterials[colour];
    }
    // The tally has counted it under its concealed colour all along.
    ball->type = ball->hiddenColour;
    if (registry && registry->hiddenExplosion) {
        Object& fx =
            scene().Instantiate(registry->hiddenExplosion, ball->Position(), 0, &ball->object());
        fx.localPosition = {0, 0, kEffectDepth};
    }
}

void Chain::BreakIceOf(Ball* ball) {
    if (ball && ball->iceLayer != 0) ball->BreakIce();
}
