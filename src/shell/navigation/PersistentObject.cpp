#include "shell/navigation/PersistentObject.h"

#include "platform/Engine.h"
#include "platform/Object.h"

PersistentObject* PersistentObject::instance = nullptr;

void PersistentObject::Awake() {
    if (instance && instance != this) {
        scene().Destroy(object());
    } else {
        instance = this;
    }
    engine().DontDestroyOnLoad(object());
}

void PersistentObject::OnDestroy() {
    if (instance == this) instance = nullptr;
}
