#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

// Turns the node lists on its object into the waypoints the balls walk. A level has at most
// two paths.
class LevelPaths : public Component {
public:
    static constexpr int kSmooth = 5;
    static constexpr int kMaxPaths = 2;

    // The paths of the running level: the most recently created copy.
    static Ref<LevelPaths> instance;

    std::array<std::vector<Vec3>, kMaxPaths> waypoints;

    // Lengths and unit directions of the waypoint-to-waypoint segments (entry k runs from
    // waypoint k to k + 1), measured once so walking a chain costs few square roots.
    struct Segments {
        std::vector<float> lengths;
        std::vector<Vec3> directions;
    };
    std::array<Segments, kMaxPaths> segments;

    void Awake() override;
    // Measures the segments again after `waypoints` changed.
    void Measure();

    // Points of the uniform Catmull-Rom spline through `points`, (n + 2) * smooth of them,
    // starting just past the first point and ending exactly on the last.
    static std::vector<Vec3> GetSmoothPoints(const std::vector<Vec3>& points, int smooth);
};
