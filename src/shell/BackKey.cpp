#include "shell/BackKey.h"

#include "platform/Engine.h"

bool BackKey::Pressed(Engine& engine) {
    return engine.input().BackPressedThisStep();
}

bool BackKey::Unhandled(Engine& engine) {
    return Pressed(engine) && !(handledEngine_ == &engine && handledFrame_ == engine.frame());
}

void BackKey::MarkHandled(Engine& engine) {
    handledEngine_ = &engine;
    handledFrame_ = engine.frame();
}
