// Chain: the end-of-chain bonus, a row of bonus points that runs from where the
// path was cleared up to the hole.
#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/ChainHooks.h"
#include "platform/Engine.h"

namespace {

// The result waits this long after the last bonus point is given, for it to fly to the score.
constexpr float kResultMargin = 1.0f;

}  // namespace

std::vector<Vec3> Chain::BonusPositions(const std::vector<Vec3>& wp,
                                        const LevelPaths::Segments& seg, Vec3 from, int pathIndex) {
    std::vector<Vec3> positions{from};
    Vec3 marker = from;
    int k = pathIndex;
    while (true) {
        int next = k;
        std::optional<Vec3> q = WalkPath(wp, seg, marker, k, 1, BONUS_SPACING, next);
        if (!q) break;
        positions.push_back(*q);
        // Each step starts again from the waypoint behind the point it reached. Within one
        // long segment that waypoint lies behind the marker, so the walk goes on from the
        // point itself instead of coming back to it for ever.
        marker = next > k ? wp[static_cast<size_t>(next)] : *q;
        k = next;
    }
    return positions;
}

void Chain::StartClearedPathBonus(const Ball& last) {
    std::vector<Vec3> positions =
        BonusPositions(waypoints(), segments(), last.Position(), last.pathIndex);
    const double done =
        engine().Time() + kResultMargin + BONUS_INTERVAL * static_cast<double>(positions.size());
    if (ChainHooks::setCompleteTime) ChainHooks::setCompleteTime(done);
    StartRoutine(PayClearedPathBonus(std::move(positions)));
}

Routine Chain::PayClearedPathBonus(std::vector<Vec3> positions) {
    for (Vec3 p : positions) {
        co_await Wait(BONUS_INTERVAL);
        if (ChainHooks::giveBonus) ChainHooks::giveBonus(p, BONUS_POINTS);
    }
}
