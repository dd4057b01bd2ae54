#pragma once
#include "platform/Component.h"

// Marks the one services object (music, sound, fader, advertising) that lives for the whole
// run. A second copy, made by a scene that was entered again, removes itself.
class PersistentObject : public Component {
public:
    static PersistentObject* instance;

    void Awake() override;
    void OnDestroy() override;
};
