/*
 * Draws the star 2.6 radii wide, scaled with its object: 0.338 units by default at scale 1.
 */
#include "play/score/StarMark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void StarMark::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    const float size = radius * 2.6f * object().WorldScale().x;
    out.Sprite(TextureId::Named("star"), at, {size, size}, 0, Color(), UiLayers::kHud);
}
