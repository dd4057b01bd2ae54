#pragma once
#include <cstdint>

#include "platform/Random.h"
#include "platform/Vec3.h"
#include "play/level/FieldView.h"
#include "tools/bot/BotSkill.h"
#include "tools/bot/ShotPlanner.h"

// What keeps the bot from playing perfectly at a skill: how long it takes to react, which
// shortcuts it takes in deciding, and how far its shots go off the aim. Its draws come from a
// stream of its own, seeded from the run's seed, so the same seed and skill play the same
// game and the game's own random draws stay as they were. A perfect bot draws nothing.
class Handicap {
public:
    explicit Handicap(BotSkill skill = BotSkill::Perfect, uint64_t seed = 1);

    const BotSkillTraits& Traits() const { return traits_; }
    // Steps to wait, once the launcher is ready, before the next look.
    int ReactionSteps();
    ShotPlanner::Shortcuts Shortcuts();
    // Where the press for `plan` actually lands: off by the aim error, and never on the HUD.
    Vec3 Press(const FieldView& view, const ShotPlanner::Plan& plan);

private:
    bool Chance(float share);
    // About normally spread, standard deviation 1, from arithmetic alone so every machine
    // draws the same.
    float Spread();

    BotSkillTraits traits_;
    Random random_;
};
