#include "shell/BackKey.h"

#include "platform/Engine.h"

bool BackKey::Pressed(Engine& engine) {
    return engine.input().BackPressedThisStep() && !TakenByOverlay(engine);
}

bool BackKey::Unhandled(Engine& engine) {
    return Pressed(engine) && !(handledEngine_ == &engine && handledFrame_ == engine.frame());
}

void BackKey::MarkHandled(Engine& engine) {
    handledEngine_ = &engine;
    handledFrame_ = engine.frame();
}

bool BackKey::TakenByOverlay(Engine& engine) {
    if (!engine.input().BackPressedThisStep()) return false;
    // Remembered for the step: once the video has closed, later readers of the same press
    // would otherwise find nothing over the scene and act on it too.
    if (takenEngine_ == &engine && takenFrame_ == engine.frame()) return true;
    if (!overlay || !overlay()) return false;
    takenEngine_ = &engine;
    takenFrame_ = engine.frame();
    return true;
}
