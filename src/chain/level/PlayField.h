#pragma once
#include <vector>

#include "platform/Vec3.h"

// The landscape design area (1136 x 640 design pixels at 100 per unit, origin at the centre),
// inside which every path, hole and launcher must lie.
class PlayField {
public:
    static constexpr float kHalfWidth = 5.68f;
    static constexpr float kHalfHeight = 3.2f;

    // Beyond the field's edge, where a missed shot is removed, lies this much more.
    static constexpr float kFlightMargin = 3.0f;

    static bool Contains(Vec3 p);
    // So far beyond the design area that a fired ball there has missed everything: it set out
    // beyond the field's edge, never crossed it, and can meet nothing more.
    static bool FarOutside(Vec3 p);
    // Shortest distance from `p` to the polyline through `line`; `nearest` gets the closest
    // point when given.
    static float DistanceToPolyline(Vec3 p, const std::vector<Vec3>& line, Vec3* nearest = nullptr);
};
