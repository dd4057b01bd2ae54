#include "tools/bot/BotSkill.h"

#include <array>

namespace {
// Perfect must stay the bot the golden runs were recorded with: no error, no delay, every
// swap, the planner's own danger range. Good is a decent player: a degree off, a quarter of a
// second to look before each shot, now and then the obvious match. Casual is someone new:
// shots a few degrees off, well over half a second per look, half the time the first match
// seen, danger noticed only near the hole and the next ball mostly forgotten. The delay is
// what tells them apart most on fast levels: it comes on top of the launcher's own reload.
constexpr std::array<BotSkillTraits, 3> kTraits{{
    //  name      aim°  react s  +spread  nearest  danger  swap
    {"casual", 2.5f, 0.40f, 0.50f, 0.50f, 4.5f, 0.3f},
    {"good", 1.0f, 0.15f, 0.20f, 0.15f, 9.0f, 0.8f},
    {"perfect", 0.0f, 0.00f, 0.00f, 0.00f, 9.0f, 1.0f},
}};
}  // namespace

const BotSkillTraits& TraitsOf(BotSkill skill) {
    return kTraits[static_cast<size_t>(skill)];
}

std::optional<BotSkill> BotSkillNamed(std::string_view name) {
    for (size_t i = 0; i < kTraits.size(); ++i) {
        if (name == kTraits[i].name) return static_cast<BotSkill>(i);
    }
    return std::nullopt;
}

const char* BotSkillChoices() {
    return "casual|good|perfect";
}
