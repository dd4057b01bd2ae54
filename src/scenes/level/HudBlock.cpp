/*
 * Moves a block to the centre of its placement's first piece and scales it, keeping its z; an
 * empty placement changes nothing.
 */
#include "scenes/level/HudBlock.h"

#include "platform/Object.h"

void HudBlock::Place(const HudLayout::Placement& placement) {
    if (placement.pieces.empty()) return;
    Vec3 at = placement.pieces[0].centre;
    object().localPosition = {at.x, at.y, object().localPosition.z};
    object().localScale = {placement.scale, placement.scale, 1};
}
