/*
 * Draws a coin that seems to spin by narrowing and widening a flat sprite, with the angle taken
 * from its age.
 */
#include "play/items/Coin.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kTurnsPerSecond = 1.6f;
constexpr float kTwoPi = 6.2831853f;
// Edge-on the coin is still a sliver, never nothing.
constexpr float kThinnest = 0.15f;
}  // namespace

void Coin::Awake() {
    bornAt_ = engine().Time();
    picture_ = TextureId::Named("coin");
}

void Coin::Draw(DrawList& out) const {
    // Subtracted as doubles before narrowing, so a long-running clock does not make the spin
    // jerky.
    const float age = static_cast<float>(engine().Time() - bornAt_);
    const float turn = std::fabs(std::cos(age * kTurnsPerSecond * kTwoPi));
    // The absolute cosine runs from 0 to 1, so the width stays between 0.063 and 0.42.
    const float width = SIZE * (kThinnest + (1 - kThinnest) * turn);
    out.Sprite(picture_, object().Position(), Vec3(width, SIZE), 0, Color(), UiLayers::kHud + 1);
}
