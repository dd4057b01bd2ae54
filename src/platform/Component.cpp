/*
 * Finds the scene and engine through the owning object, so a component must be attached before
 * these calls.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

Scene& Component::scene() const {
    return object_->GetScene();
}
Engine& Component::engine() const {
    return object_->GetEngine();
}

void Component::StartRoutine(Routine routine) {
    Engine& e = engine();
    e.routines().Start(*this, std::move(routine), e.frame());
}
