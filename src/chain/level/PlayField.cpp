/*
 * Field bounds tests and a point-to-polyline distance, all measured in x and y alone.
 */
#include "chain/level/PlayField.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool PlayField::Contains(Vec3 p) {
    return std::fabs(p.x) <= kHalfWidth && std::fabs(p.y) <= kHalfHeight;
}

bool PlayField::FarOutside(Vec3 p) {
    return std::fabs(p.x) > kHalfWidth + kFlightMargin ||
           std::fabs(p.y) > kHalfHeight + kFlightMargin;
}

float PlayField::DistanceToPolyline(Vec3 p, const std::vector<Vec3>& line, Vec3* nearest) {
    float best = std::numeric_limits<float>::infinity();
    auto consider = [&](Vec3 q) {
        Vec3 d{p.x - q.x, p.y - q.y};
        float dist = d.Length();
        if (dist < best) {
            best = dist;
            if (nearest) *nearest = q;
        }
    };
    // A lone point has no segment to measure; an empty line returns infinity and leaves `nearest`
    // untouched.
    if (line.size() == 1) consider(line[0]);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec3 a{line[i].x, line[i].y};
        Vec3 b{line[i + 1].x, line[i + 1].y};
        Vec3 ab = b - a;
        float len2 = ab.SqrLength();
        // Clamping keeps the closest point on the segment; a repeated point has zero length, and
        // dividing by it is avoided.
        float t = len2 > 0 ? std::clamp(Vec3::Dot(Vec3{p.x, p.y} - a, ab) / len2, 0.0f, 1.0f) : 0;
        consider(a + ab * t);
    }
    return best;
}
