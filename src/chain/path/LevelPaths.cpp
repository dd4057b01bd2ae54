#include "chain/path/LevelPaths.h"

#include "chain/level/LevelScope.h"
#include "chain/path/PathNodes.h"
#include "platform/Object.h"

void LevelPaths::Awake() {
    LevelScope::Ensure(scene()).paths = this;
    size_t slot = 0;
    for (const auto& component : object().Components()) {
        auto* list = dynamic_cast<PathNodes*>(component.get());
        if (!list) continue;
        // Only the first two node lists are paths; any others are ignored.
        if (slot >= paths.size()) break;
        paths[slot++] = Path::ThroughNodes(list->nodes);
    }
}
