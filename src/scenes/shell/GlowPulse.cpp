/*
 * Draws three rings that swell and brighten together, with five sparks orbiting just outside the
 * base radius, all driven by the one clock that Update advances.
 */
#include "scenes/shell/GlowPulse.h"

#include <cmath>

#include "platform/DrawList.h"
#include "platform/Object.h"

void GlowPulse::Draw(DrawList& out) const {
    Vec3 c = object().Position();
    // Shifts the sine from -1..1 to 0..1, so ring size and opacity never drop below their base
    // values.
    float pulse = 0.5f + 0.5f * std::sin(time_ * 3.2f);
    for (int ring = 3; ring >= 1; --ring) {
        float r = radius * (1.f + 0.1f * ring + 0.06f * pulse);
        out.Circle(c, r, color.WithAlphaF(0.12f + 0.05f * pulse), layer);
    }
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is a fifth of a turn, which spaces the five sparks evenly.
        float a = time_ * 1.4f + i * 1.2566f;
        Vec3 p = c + Vec3(std::cos(a), std::sin(a), 0) * (radius * 1.18f);
        out.Sprite(TextureId::Named("particle"), p, {0.2f, 0.2f}, 0, Color(255, 236, 170), layer);
    }
}
