/*
 * Adds a faint circle of twice the radius first, then the core in the spark's own colour.
 */
#include "play/Spark.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/UiLayers.h"

void Spark::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    out.Circle(at, radius * 2.f, color.WithAlphaF(0.3f), UiLayers::kFieldEffects);
    out.Circle(at, radius, color, UiLayers::kFieldEffects);
}
