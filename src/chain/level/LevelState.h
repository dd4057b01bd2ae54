#pragma once
#include "chain/level/ChainEvents.h"

// What lives for one level scene and is shared by its parts: each scene has its own, so two
// levels can run side by side in one process.
class LevelState {
public:
    ChainEvents events;
};
