/*
 * Draws a decal as an unrotated square at its object's position, sized by the world x scale alone.
 */
#include "chain/balls/BallDecal.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void BallDecal::Draw(DrawList& out) const {
    Vec3 p = object().Position();
    p.z += depthBias;
    float s = size * object().WorldScale().x;
    out.Sprite(texture, p, {s, s}, 0, tint, UiLayers::kField);
}
