/*
 * Draws one diagonal stroke as two lines, the wider outline first so the coloured one lies over
 * it.
 */
#include "scenes/shell/SlashMark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"

void SlashMark::Draw(DrawList& out) const {
    Vec3 c = object().Position();
    float s = object().WorldScale().x;
    // 0.3536 is half of 0.7071, so the stroke from end to end measures `length` times the scale.
    Vec3 d = Vec3(length, -length, 0) * (0.3536f * s);
    out.Line(c - d, c + d, outline, (thickness + 0.04f) * s, layer);
    out.Line(c - d, c + d, color, thickness * s, layer);
}
