// Chain: the end of a cleared path. A row of bonus points runs from where the path was
// cleared up to the hole, and what is left on it hurries into the hole.
#include <algorithm>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/sound/Sound.h"

namespace {

// The result waits this long after the last bonus point is given, for it to fly to the score.
constexpr float kResultMargin = 1.0f;

}  // namespace

void Chain::StartRush() {
    float farthest = 0;
    for (const Ref<Ball>& r : balls) {
        Ball* b = r.Get();
        if (!b) continue;
        b->hurrying = true;
        const float left =
            path().RemainingLength(b->pathIndex) - path().DistanceIntoSegment(b->pathPoint());
        farthest = std::max(farthest, left);
    }
    // Nothing flies from a ball that falls in, so the result need not wait beyond the last.
    LevelScope::Notify(scene(), &ChainEvents::holdResultUntil,
                       engine().Time() + farthest / (RUSH_SPEED * speedFactor));
    Sound::PlayGame(engine(), Sound::Effect::Rush);
    HurryLeftovers();
}

void Chain::HurryLeftovers() {
    for (const Ref<Ball>& r : balls) {
        Ball* b = r.Get();
        if (!b || !b->hurrying || b->status != Ball::Status::Moving) continue;
        // Shots pass through: nothing here can score, and a ball joining a part at this
        // speed would only be carried off with it.
        if (b->object().collider) b->object().collider->enabled = false;
        if (!b->IsHead()) continue;
        b->SetDirection(1);
        b->pushedToJoin = false;
        b->easingToSpeed.reset();
        if (b->speed != RUSH_SPEED) b->SetSpeedAtOnce(RUSH_SPEED);
    }
}

void Chain::StartClearedPathBonus(const Ball& last) {
    std::vector<Vec3> positions = path().PointsEvery(last.pathPoint(), BONUS_SPACING);
    const double done =
        engine().Time() + kResultMargin + BONUS_INTERVAL * static_cast<double>(positions.size());
    LevelScope::Notify(scene(), &ChainEvents::holdResultUntil, done);
    StartRoutine(PayClearedPathBonus(std::move(positions)));
}

Routine Chain::PayClearedPathBonus(std::vector<Vec3> positions) {
    for (Vec3 p : positions) {
        co_await Wait(BONUS_INTERVAL);
        LevelScope::Notify(scene(), &ChainEvents::bonusEarned, p, BONUS_POINTS);
    }
}
