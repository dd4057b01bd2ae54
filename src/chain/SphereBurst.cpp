/*
 * Draws a short burst of one disc and a ring of sparks. Awake notes the birth time and schedules
 * the object's removal; Draw works out size and opacity from the age alone.
 */
#include "chain/SphereBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/UiLayers.h"

void SphereBurst::Awake() {
    bornAt_ = engine().Time();
    scene().Destroy(object(), kLifetime);
}

void SphereBurst::Draw(DrawList& out) const {
    // Clamped so that a late frame stays at the end state instead of giving a negative fade.
    const float t = std::clamp(static_cast<float>(engine().Time() - bornAt_) / kLifetime, 0.f, 1.f);
    const float fade = 1 - t;
    const Vec3 at = object().Position() - Vec3{0, 0, 0.01f};
    // Eased out: fast at first, settling as it fades.
    const float spread = 1 - (1 - t) * (1 - t);
    // Halfway, t = 0.5 gives spread 0.75, so radius 0.345 and opacity 0.225.
    out.Circle(at, 0.12f + 0.3f * spread, tint.WithAlphaF(0.45f * fade), UiLayers::kFieldEffects);
    for (int i = 0; i < kSparks; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSparks;
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        out.Circle(at + dir * (0.2f + 0.45f * spread), 0.05f * fade + 0.01f, tint.WithAlphaF(fade),
                   UiLayers::kFieldEffects);
    }
}
