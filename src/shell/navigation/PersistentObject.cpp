/*
 * Keeps one services object per run in RunState: the first to awake claims the slot, and its
 * destruction empties it.
 */
#include "shell/navigation/PersistentObject.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/core/RunState.h"

PersistentObject* PersistentObject::Of(Engine& engine) {
    return RunState::Of(engine).services.persistent;
}

void PersistentObject::Awake() {
    PersistentObject*& mine = RunState::Of(engine()).services.persistent;
    if (mine && mine != this) {
        scene().Destroy(object());
    } else {
        mine = this;
    }
    engine().DontDestroyOnLoad(object());
}

void PersistentObject::OnDestroy() {
    PersistentObject*& mine = RunState::Of(engine()).services.persistent;
    // A rejected duplicate is destroyed too, and must not clear the survivor's slot.
    if (mine == this) mine = nullptr;
}
