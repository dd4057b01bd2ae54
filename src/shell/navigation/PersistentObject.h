#pragma once
#include "platform/Component.h"

class Engine;

// Marks the one services object (music, sound, fader, advertising) that lives for the whole
// run. A second copy, made by a scene that was entered again, removes itself.
class PersistentObject : public Component {
public:
    // The run's services object, or null before it is made.
    static PersistentObject* Of(Engine& engine);

    void Awake() override;
    void OnDestroy() override;
};
