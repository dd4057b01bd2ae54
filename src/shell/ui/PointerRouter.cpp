/*
 * Answers who owns the pointer from the scene's pick at a point, and keeps a press counter for
 * each engine.
 */
#include "shell/ui/PointerRouter.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "shell/ui/UiElement.h"

UiElement* PointerRouter::TopmostAt(Scene& scene, Vec3 world) {
    // Interface elements are the only pointer targets, so the component is one.
    return static_cast<UiElement*>(scene.PointerTargetAt(world));
}

bool PointerRouter::IsTopmost(Scene& scene, const UiElement& element, Vec3 world) {
    // With nothing under the point the pick is null, which equals no element.
    return TopmostAt(scene, world) == &element;
}

bool PointerRouter::AnyAt(Scene& scene, Vec3 world) {
    return scene.PointerTargetAt(world) != nullptr;
}

void PointerRouter::CancelPress(Engine& engine) {
    // A press that noted 4 when it began can tell from 5 that a drag took over.
    ++engine.RunValue<Epoch>().value;
}

uint64_t PointerRouter::PressEpoch(Engine& engine) {
    return engine.RunValue<Epoch>().value;
}
