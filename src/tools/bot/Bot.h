#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/Vec3.h"
#include "play/level/FieldView.h"
#include "tools/bot/BotSkill.h"
#include "tools/bot/Handicap.h"
#include "tools/bot/ShotPlanner.h"

// The built-in player. It looks at the field as a player does (where the balls are, how they
// move, what colours they have, what the launcher holds), decides with the shot planner, and
// acts only through the pointer: a press on the field fires, a press on the launcher swaps.
// It never touches the chain itself. Its skill says how close to perfect it plays.
class Bot : public Component {
public:
    // Fills in what the level's gadgets show; set by the level scene, which knows them.
    std::function<void(FieldView&)> describeGadgets;

    // Before the first step; a bot left alone plays perfectly.
    void SetSkill(BotSkill skill, uint64_t seed);

    void Update() override;

    const ShotPlanner::Plan& LastPlan() const { return plan_; }
    int Decisions() const { return decisions_; }

private:
    // Ball positions by object id, to tell how each ball moves between two looks.
    using Positions = std::unordered_map<uint64_t, Vec3>;
    Positions Look() const;
    FieldView Observe(const Positions& before) const;
    bool ReadyToFire() const;
    void Press(Vec3 world);
    void Release();

    ShotPlanner planner_;
    Handicap handicap_;
    // Steps left before the bot looks at the field; none while the launcher is not ready.
    std::optional<int> reactionLeft_;
    ShotPlanner::Plan plan_;
    Positions earlier_;
    int64_t earlierFrame_ = -10;
    bool holding_ = false;
    Vec3 heldAt_;
    int decisions_ = 0;
};
