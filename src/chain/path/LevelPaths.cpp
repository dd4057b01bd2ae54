#include "chain/path/LevelPaths.h"

#include <algorithm>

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
        if (slot >= waypoints.size()) break;
        waypoints[slot++] = GetSmoothPoints(list->nodes, kSmooth);
    }
    Measure();
}

void LevelPaths::Measure() {
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const auto& wp = waypoints[i];
        Segments& seg = segments[i];
        seg.lengths.clear();
        seg.directions.clear();
        for (size_t k = 0; k + 1 < wp.size(); ++k) {
            Vec3 d = wp[k + 1] - wp[k];
            seg.lengths.push_back(d.Length());
            seg.directions.push_back(d.Normalized());
        }
    }
}

namespace {

Vec3 Interp(const std::vector<Vec3>& c, float t) {
    int m = static_cast<int>(c.size()) - 3;
    int s = std::min(static_cast<int>(t * static_cast<float>(m)), m - 1);
    float u = t * static_cast<float>(m) - static_cast<float>(s);
    const Vec3& a = c[s];
    const Vec3& b = c[s + 1];
    const Vec3& cc = c[s + 2];
    const Vec3& d = c[s + 3];
    return ((-a + b * 3 - cc * 3 + d) * (u * u * u) + (a * 2 - b * 5 + cc * 4 - d) * (u * u) +
            (-a + cc) * u + b * 2) *
           0.5f;
}

}  // namespace

std::vector<Vec3> LevelPaths::GetSmoothPoints(const std::vector<Vec3>& points, int smooth) {
    size_t n = points.size();
    if (n <= 1) return points;

    std::vector<Vec3> c(n + 2);
    for (size_t i = 0; i < n; ++i) {
        c[i + 1] = points[i];
    }
    c[0] = c[1] + (c[1] - c[2]);
    c[n + 1] = c[n] + (c[n] - c[n - 1]);
    // A closed path borrows its neighbours across the joint, so the curve has no kink there.
    if ((c[1] - c[n]).SqrLength() < 1e-10f) {
        c[0] = c[n - 1];
        c[n + 1] = c[2];
    }

    int count = static_cast<int>(n + 2) * smooth;
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(count));
    for (int k = 1; k < count; ++k) {
        out.push_back(Interp(c, static_cast<float>(k) / static_cast<float>(count)));
    }
    // At t = 1 the spline is exactly the last node; taking it avoids rounding at the hole.
    out.push_back(points.back());
    return out;
}
