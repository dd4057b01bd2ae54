#pragma once
#include <array>

#include "chain/path/Path.h"
#include "platform/Component.h"

// Turns the node lists on its object into the paths the balls walk. A level has at most two.
class LevelPaths : public Component {
public:
    static constexpr int kMaxPaths = 2;

    std::array<Path, kMaxPaths> paths;

    void Awake() override;
};
