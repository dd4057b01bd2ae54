#include "tools/bot/Handicap.h"

#include <cmath>

#include "platform/GameTime.h"

namespace {
// Keeps the bot's stream apart from the game's, which is seeded with the same number.
constexpr uint64_t kStreamSalt = 0x6b07'5c11'1a1d'3e55ULL;
constexpr float kDegToRad = 0.0174532925f;
}  // namespace

Handicap::Handicap(BotSkill skill, uint64_t seed)
    : traits_(TraitsOf(skill)), random_(seed ^ kStreamSalt) {}

bool Handicap::Chance(float share) {
    if (share <= 0) return false;
    if (share >= 1) return true;
    return random_.Value() < share;
}

float Handicap::Spread() {
    // Three uniform draws in [-1, 1] add up to a variance of 1 and a bell close enough.
    float sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += random_.Range(-1.f, 1.f);
    return sum;
}

int Handicap::ReactionSteps() {
    if (traits_.reactionSeconds <= 0 && traits_.reactionSpreadSeconds <= 0) return 0;
    const float seconds = traits_.reactionSeconds + traits_.reactionSpreadSeconds * random_.Value();
    return static_cast<int>(GameTime::StepsFor(seconds));
}

ShotPlanner::Shortcuts Handicap::Shortcuts() {
    ShotPlanner::Shortcuts s;
    s.nearestMatch = Chance(traits_.nearestMatchChance);
    s.overlookSwap = !Chance(traits_.swapChance);
    return s;
}

Vec3 Handicap::Press(const FieldView& view, const ShotPlanner::Plan& plan) {
    if (traits_.aimErrorDegrees <= 0) return plan.touch;
    const float angle = Spread() * traits_.aimErrorDegrees * kDegToRad;
    Vec3 aim;
    if (view.mode == AimMode::Rotate) {
        const Vec3 d = plan.touch - view.cannon;
        const float c = std::cos(angle), s = std::sin(angle);
        aim = view.cannon + Vec3(d.x * c - d.y * s, d.x * s + d.y * c);
    } else {
        // The launcher slides to the press: the error is sideways, growing with the distance
        // to the target as an angle's does.
        const bool vertical = view.mode == AimMode::Up || view.mode == AimMode::Down;
        const float distance = vertical ? std::fabs(plan.expected.y - view.cannon.y)
                                        : std::fabs(plan.expected.x - view.cannon.x);
        const float off = distance * std::tan(angle);
        aim = plan.touch + (vertical ? Vec3(off, 0) : Vec3(0, off));
    }
    const ShotPlanner::Shot shot = ShotPlanner::ShotTowards(view, aim);
    return shot.pressable ? shot.touch : plan.touch;
}
