#pragma once
#include <vector>

#include "platform/Vec3.h"

// The landscape design area (1136 x 640 design pixels at 100 per unit, origin at the centre),
// inside which every path, hole and launcher must lie.
class PlayField {
  public:
    static constexpr float kHalfWidth = 5.68f;
    static constexpr float kHalfHeight = 3.2f;

    static bool Contains(Vec3 p);
    // Shortest distance from `p` to the polyline through `line`; `nearest` gets the closest
    // point when given.
    static float DistanceToPolyline(Vec3 p, const std::vector<Vec3>& line, Vec3* nearest = nullptr);
};
