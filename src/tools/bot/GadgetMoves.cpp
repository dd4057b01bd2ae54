/*
 * Picks presses and shots at gadgets from the FieldView alone, keeping no state. Each method gives
 * nothing when its gadget is absent or not worth using now, and the bot then goes on with its
 * chain plan. Both kinds of shot go through ClearShotAt, which builds a Fire plan only if the
 * press is possible and the trace meets no chain ball before the target.
 */
#include "tools/bot/GadgetMoves.h"

#include "chain/balls/BallKind.h"

std::optional<Vec3> GadgetMoves::UltimatePress(const FieldView& view) {
    const FieldView::Gadgets& g = view.gadgets;
    if (!g.ultimate || !g.ultimateCharged) return std::nullopt;
    // A special ball in hand would be thrown away.
    if (!IsNormalColor(view.current)) return std::nullopt;
    // One chain that is long enough will do; the lengths are not added up.
    for (const FieldView::ChainView& chain : view.chains) {
        if (chain.balls.size() >= kUltimateTarget) {
            return g.ultimateButton;
        }
    }
    return std::nullopt;
}

namespace {
// A shot at `target` that reaches it before any chain ball.
std::optional<ShotPlanner::Plan> ClearShotAt(const FieldView& view, Vec3 target) {
    ShotPlanner::Shot shot = ShotPlanner::ShotTowards(view, target);
    if (!shot.pressable) return std::nullopt;
    const float reach = Vec3::Distance(shot.start, target);
    std::optional<ShotPlanner::Hit> hit = ShotPlanner::TraceShot(view, shot);
    if (hit && hit->distance < reach) return std::nullopt;
    ShotPlanner::Plan plan;
    plan.action = ShotPlanner::Plan::Action::Fire;
    plan.touch = shot.touch;
    plan.expected = target;
    return plan;
}
}  // namespace

std::optional<ShotPlanner::Plan> GadgetMoves::IceBombShot(const FieldView& view) {
    if (!view.gadgets.iceBomb) return std::nullopt;
    return ClearShotAt(view, *view.gadgets.iceBomb);
}

std::optional<ShotPlanner::Plan> GadgetMoves::TimeBonusShot(const FieldView& view,
                                                            const ShotPlanner::Plan& chainPlan) {
    const FieldView::Gadgets& g = view.gadgets;
    if (!g.clockLoses || g.timeBonuses.empty()) return std::nullopt;
    // With 25 seconds left and a chain shot worth 12 the bonus waits; at 20 seconds it is taken
    // even so, if a line to one is clear.
    const bool wanted = g.secondsLeft <= kShortOfTime ||
                        chainPlan.action != ShotPlanner::Plan::Action::Fire || chainPlan.value <= 0;
    if (!wanted) return std::nullopt;
    // Cheap: the shot reaches the bonus before any chain ball.
    for (Vec3 bonus : g.timeBonuses) {
        if (auto plan = ClearShotAt(view, bonus)) return plan;
    }
    return std::nullopt;
}
