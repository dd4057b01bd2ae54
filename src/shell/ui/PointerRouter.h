#pragma once
#include <cstdint>

#include "platform/Vec3.h"

class Engine;
class Scene;
class UiElement;

// Decides which interface element owns the pointer, so that a tap on a dialog never reaches the
// map under it, and lets a drag (the map's scrolling) take a press away from the buttons.
class PointerRouter {
public:
    // The element drawn on top at `world` among those that catch the pointer, or null. The
    // scene works it out once per step (see PointerTargets).
    static UiElement* TopmostAt(Scene& scene, Vec3 world);
    static bool IsTopmost(Scene& scene, const UiElement& element, Vec3 world);
    // Whether any element that catches the pointer lies at `world`.
    static bool AnyAt(Scene& scene, Vec3 world);

    // A drag has taken over: presses begun in this run before this call end without a click.
    static void CancelPress(Engine& engine);
    static uint64_t PressEpoch(Engine& engine);

private:
    // One count per engine, so a drag in one run never cancels a press in another.
    struct Epoch {
        uint64_t value = 0;
    };
};
