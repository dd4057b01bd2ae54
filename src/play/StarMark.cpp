/*
 * Draws the star as a square 2.6 radii wide: a radius of 0.5 gives 1.3.
 */
#include "play/StarMark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/UiLayers.h"

void StarMark::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    out.Sprite(TextureId::Named("star"), at, {radius * 2.6f, radius * 2.6f}, 0, Color(),
               UiLayers::kHud);
}
