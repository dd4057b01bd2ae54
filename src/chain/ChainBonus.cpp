// Chain: the end-of-chain bonus, a row of bonus points that runs from where the
// path was cleared up to the hole.
#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"

namespace {

// The result waits this long after the last bonus point is given, for it to fly to the score.
constexpr float kResultMargin = 1.0f;

}  // namespace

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
