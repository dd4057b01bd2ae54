#include "scenes/items/HammerSwing.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Ease.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

namespace {
// The picture's head is this far above its handle's end, which stays put while it swings.
constexpr float kHeadOffset = 0.35f;
constexpr float kDegToRad = 0.01745329f;
}  // namespace

void HammerSwing::Awake() {
    bornAt_ = engine().Time();
    picture_ = TextureId::Named("hammer");
}

void HammerSwing::Draw(DrawList& out) const {
    const float age = static_cast<float>(engine().Time() - bornAt_);
    const float swing = ApplyEase(Ease::InCubic, std::min(1.0f, age / swingTime));
    const float angle = RAISED_ANGLE * (1.0f - swing);
    const float fadeStart = lifetime * 0.6f;
    const float alpha =
        age < fadeStart ? 1.0f : std::max(0.0f, 1.0f - (age - fadeStart) / (lifetime - fadeStart));
    // Turns about a pivot to the right of the target, so the head comes down onto the ball.
    const Vec3 pivot = object().Position() + Vec3(kHeadOffset, -kHeadOffset * 0.2f);
    const float a = (angle + 135.0f) * kDegToRad;
    const Vec3 head = pivot + Vec3(std::cos(a), std::sin(a)) * (kHeadOffset * 1.41f);
    out.Sprite(picture_, head, Vec3(SIZE, SIZE), angle, Color().WithAlphaF(alpha),
               UiLayers::kFieldEffects);
}
