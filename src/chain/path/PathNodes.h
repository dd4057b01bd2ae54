#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

// The hand-placed control nodes of one path: the first is the entry, the last the hole.
class PathNodes : public Component {
public:
    PathNodes() = default;
    explicit PathNodes(std::vector<Vec3> nodes_) : nodes(std::move(nodes_)) {}

    std::vector<Vec3> nodes;
};
