/*
 * Keeps the first copy as the shared instance across scene loads and destroys later copies.
 */
#include "shell/navigation/DonotDestroyOnLoad.h"

#include "platform/Engine.h"
#include "platform/Object.h"

DonotDestroyOnLoad* DonotDestroyOnLoad::instance = nullptr;

void DonotDestroyOnLoad::Awake() {
    if (instance && instance != this) {
        scene().Destroy(object());
    } else {
        instance = this;
    }
    engine().DontDestroyOnLoad(object());
}

void DonotDestroyOnLoad::OnDestroy() {
    // A duplicate's end must not clear the first copy's pointer.
    if (instance == this) instance = nullptr;
}
