#include "shell/PointerRouter.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/UiElement.h"
#include "shell/UiWidget.h"

namespace {
int LayerOf(const UiElement& e) {
    if (auto* w = dynamic_cast<const UiWidget*>(&e)) return w->layer;
    return UiLayers::kHud;
}
}  // namespace

UiElement* PointerRouter::TopmostAt(const Scene& scene, Vec3 world) {
    UiElement* best = nullptr;
    int bestLayer = 0;
    for (UiElement* e : scene.FindComponents<UiElement>()) {
        if (!e->blocksPointer || !e->enabled || !e->object().ActiveInHierarchy()) continue;
        if (!e->HitTest(world)) continue;
        // Later objects draw over earlier ones in the same layer, so they win ties.
        int layer = LayerOf(*e);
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
