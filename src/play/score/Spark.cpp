/*
 * Draws a glow sprite four radii across, so 0.28 units wide at the default radius.
 */
#include "play/score/Spark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void Spark::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    static const TextureId kGlow = TextureId::Named("particle");
    out.Sprite(kGlow, at, {radius * 4.f, radius * 4.f}, 0, color, UiLayers::kFieldEffects);
}
