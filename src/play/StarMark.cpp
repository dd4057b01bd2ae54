#include "play/StarMark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/UiLayers.h"

void StarMark::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    out.Circle(at, radius + 0.03f, Color(120, 70, 10), UiLayers::kHud);
    out.Circle(at, radius * 0.6f, Color(255, 214, 60), UiLayers::kHud);
}
