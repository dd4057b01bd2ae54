/*
 * Looks points up by closeness instead of exact equality: under 0.00001 units apart counts as the
 * same, and the first match in the list wins.
 */
#include "boss/motion/Waypoints.h"

bool Waypoints::Same(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

std::optional<Vec3> Waypoints::At(Vec3 p) const {
    for (Vec3 w : points_) {
        if (Same(w, p)) return w;
    }
    return std::nullopt;
}

std::optional<Vec3> Waypoints::Next(Vec3 p) const {
    for (size_t i = 0; i < points_.size(); ++i) {
        // The remainder wraps the last point round to the first.
        if (Same(points_[i], p)) return points_[(i + 1) % points_.size()];
    }
    return std::nullopt;
}
