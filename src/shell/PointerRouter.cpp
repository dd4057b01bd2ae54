#include "shell/PointerRouter.h"

#include "platform/Scene.h"
#include "shell/UiElement.h"

UiElement* PointerRouter::TopmostAt(const Scene& scene, Vec3 world) {
    UiElement* best = nullptr;
    int bestLayer = 0;
    for (Component* target : scene.PointerTargets()) {
        // Only interface elements are pointer targets.
        auto* e = static_cast<UiElement*>(target);
        if (!e->CatchesPointer() || !e->HitTest(world)) continue;
        // Later objects draw over earlier ones in the same layer, so they win ties.
        int layer = e->PointerLayer();
        if (!best || layer >= bestLayer) {
            best = e;
            bestLayer = layer;
        }
    }
    return best;
}

bool PointerRouter::IsTopmost(const Scene& scene, const UiElement& element, Vec3 world) {
    return TopmostAt(scene, world) == &element;
}

bool PointerRouter::AnyAt(const Scene& scene, Vec3 world) {
    for (Component* target : scene.PointerTargets()) {
        auto* e = static_cast<UiElement*>(target);
        if (e->CatchesPointer() && e->HitTest(world)) return true;
    }
    return false;
}
