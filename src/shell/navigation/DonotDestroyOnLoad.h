#pragma once
#include "platform/Component.h"

// Marks the one services object (music, sound, fader, advertising) that lives for the whole
// run. A second copy, made by a scene that was entered again, removes itself.
class DonotDestroyOnLoad : public Component {
public:
    static DonotDestroyOnLoad* instance;

    void Awake() override;
    void OnDestroy() override;
};
