#pragma once
#include <array>

#include "chain/path/Path.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Turns the node lists on its object into the paths the balls walk. A level has at most two.
class LevelPaths : public Component {
public:
    static constexpr int kMaxPaths = 2;

    // The paths of the running level: the most recently created copy.
    static Ref<LevelPaths> instance;

    std::array<Path, kMaxPaths> paths;

    void Awake() override;
};
