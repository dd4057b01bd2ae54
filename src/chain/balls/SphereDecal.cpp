/*
 * Draws a square sprite at its object's position, sized by the object's x scale.
 */
#include "chain/balls/SphereDecal.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void SphereDecal::Draw(DrawList& out) const {
    Vec3 p = object().Position();
    p.z += depthBias;
    float s = size * object().LossyScale().x;
    out.Sprite(texture, p, {s, s}, 0, tint, UiLayers::kField);
}
