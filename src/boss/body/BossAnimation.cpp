/*
 * Turns an animation name back into its enum value, and checks at build time that each row sits at
 * its own index, which RowOf relies on.
 */
#include "boss/body/BossAnimation.h"

static_assert(
    [] {
        for (size_t i = 0; i < kBossAnimations.size(); ++i) {
            if (static_cast<size_t>(kBossAnimations[i].animation) != i) return false;
        }
        return true;
    }(),
    "kBossAnimations has one row per animation, in enum order");

std::optional<BossAnimation> BossAnimationNamed(std::string_view name) {
    for (const BossAnimationRow& row : kBossAnimations) {
        if (name == row.name) return row.animation;
    }
    return std::nullopt;
}
