/*
 * Draws either the texture, turned by both rotations, or a fill and outline that ignore rotation.
 */
#include "shell/ui/UiImage.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Object.h"

void UiImage::Draw(DrawList& out) const {
    Vec3 pos = object().Position();
    Vec3 s = WorldSize();
    if (texture) {
        out.Sprite(texture, pos, s, rotation + object().Rotation(), color, layer);
        return;
    }
    // The smaller axis ratio sets corners and outline: size 2x1 shown at 4x1 gives scale 1.
    float scale = std::min(s.x / std::max(size.x, 1e-4f), s.y / std::max(size.y, 1e-4f));
    if (color.a > 0) out.Rect(pos, s, color, layer, cornerRadius * scale);
    if (outline > 0 && outlineColor.a > 0) {
        out.RectOutline(pos, s, outlineColor, outline * scale, layer, cornerRadius * scale);
    }
}
