#include "chain/path/LevelPaths.h"

#include "chain/path/PathNodes.h"
#include "platform/Object.h"

Ref<LevelPaths> LevelPaths::instance;

void LevelPaths::Awake() {
    instance = this;
    size_t slot = 0;
    for (const auto& component : object().Components()) {
        auto* list = dynamic_cast<PathNodes*>(component.get());
        if (!list) continue;
        // Only the first two node lists are paths; any others are ignored.
        if (slot >= paths.size()) break;
        paths[slot++] = Path::ThroughNodes(list->nodes);
    }
}
