#pragma once
#include <utility>

#include "chain/level/LevelState.h"
#include "platform/Component.h"

class Scene;

// Holds the level state of its scene, so that it ends with the scene. It neither updates nor
// draws, so adding it changes no order of play.
class LevelScope : public Component {
public:
    LevelState state;

    // The scene's level state, or null in a scene that plays no level.
    static LevelState* In(const Scene& scene);
    // The scene's level state, made on an object of its own when the scene has none yet; the
    // level builders call it first of all.
    static LevelState& Ensure(Scene& scene);
    // The scene's templates, or null in a scene that plays no level.
    static TemplateRegistry* TemplatesIn(const Scene& scene);

    // Calls the scene's chain event `event` when the scene plays a level and someone has
    // filled the event; otherwise does nothing.
    template <class Event, class... Args>
    static void Notify(const Scene& scene, Event ChainEvents::*event, Args&&... args) {
        LevelState* level = In(scene);
        if (level && level->events.*event) (level->events.*event)(std::forward<Args>(args)...);
    }
};
