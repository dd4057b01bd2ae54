#pragma once
#include <cstddef>
#include <optional>

#include "play/level/FieldView.h"
#include "tools/bot/ShotPlanner.h"

// The bot's use of the level's gadgets, beside its chain shots: it presses a charged ultimate
// meter while a chain has balls enough to be worth it, and on a level lost when its clock runs
// out it shoots a time bonus that no chain ball stands in front of, once time is getting short
// or no chain shot is worth anything; and it shoots a burning ice bomb's body whenever the
// line to it is clear, since its blast would ice the chains around it.
class GadgetMoves {
public:
    // The ultimate ball takes a ball and its two neighbours: a chain of fewer is no target.
    static constexpr size_t kUltimateTarget = 3;
    // Below this many seconds a free time bonus is worth more than a chain shot.
    static constexpr int kShortOfTime = 20;

    // Where to press to fire the ultimate, if now is the time.
    static std::optional<Vec3> UltimatePress(const FieldView& view);
    // A shot at a time bonus, if one is cheap and wanted.
    // A shot at a burning ice bomb, if no chain ball stands in front of it.
    static std::optional<ShotPlanner::Plan> IceBombShot(const FieldView& view);
    static std::optional<ShotPlanner::Plan> TimeBonusShot(const FieldView& view,
                                                          const ShotPlanner::Plan& chainPlan);
};
