// ShotPlanner: what the bot does about obstacles. A crate, wall or gunner in the way takes a
// shot and gives nothing back, so the planner treats them as blockers; only when every useful
// line is closed by one does it spend a ball breaking the obstacle that closes the best line.
#include "tools/bot/ShotPlanner.h"

namespace {
// Breaking an obstacle is worth a little: more than a ball thrown away, less than any landing
// that does some good.
constexpr float kBreakThroughValue = 0.5f;
}  // namespace

std::optional<ShotPlanner::Plan> ShotPlanner::BreakThrough(const FieldView& v) const {
    if (v.battle.obstacles.empty()) return std::nullopt;
    FieldView open = v;
    open.battle.obstacles.clear();
    Plan best = Choose(open);
    if (best.action != Plan::Action::Fire || best.value <= 0) return std::nullopt;
    best.value = kBreakThroughValue;
    return best;
}
