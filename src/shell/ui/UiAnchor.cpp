/*
 * Recomputes x and y from the camera on every call, overwriting other changes to them, and keeps
 * z.
 */
#include "shell/ui/UiAnchor.h"

#include "platform/Engine.h"
#include "platform/Object.h"

void UiAnchor::Place() {
    const Camera& cam = engine().camera();
    object().localPosition = {cam.center.x + anchor.x * cam.HalfWidth() + offset.x,
                              cam.center.y + anchor.y * cam.HalfHeight() + offset.y,
                              object().localPosition.z};
}
