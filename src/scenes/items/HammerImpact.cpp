/*
 * Draws a ring that widens, thins and fades over lifetime, which must be above zero because the
 * age is divided by it.
 */
#include "scenes/items/HammerImpact.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void HammerImpact::Awake() {
    bornAt_ = engine().Time();
}

void HammerImpact::Draw(DrawList& out) const {
    const float t =
        std::clamp(static_cast<float>(engine().Time() - bornAt_) / lifetime, 0.0f, 1.0f);
    const Vec3 at = object().Position();
    // The radius goes from 0.25 to 0.70 while the thickness falls from 0.08 to 0.01.
    const float r = 0.25f + 0.45f * t;
    DrawCommand ring;
    ring.kind = DrawCommand::Kind::Circle;
    ring.position = at;
    ring.size = Vec3(r, r);
    ring.thickness = 0.07f * (1.0f - t) + 0.01f;
    ring.color = Color(255, 246, 214).WithAlphaF(1.0f - t);
    ring.layer = UiLayers::kFieldEffects;
    out.Add(ring);
}
