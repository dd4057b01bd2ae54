/*
 * Prices each allowed place of a HUD block and moves the block to the cheapest. Start needs
 * SphereController::attacks to be filled already, as the paths and the launcher's place come from
 * there.
 */
#include "content/level/TrackAvoidance.h"

#include <algorithm>
#include <cmath>

#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "platform/Object.h"

namespace {
constexpr float kSampleStep = 0.1f;
// Keeps the launcher and the ball in its place clear of the block.
constexpr float kLauncherMargin = 0.9f;
constexpr int kLauncherCost = 100000;

bool Covers(Vec3 centre, Vec3 half, Vec3 p, float margin) {
    return std::fabs(p.x - centre.x) < half.x + margin && std::fabs(p.y - centre.y) < half.y + margin;
}

int CoveredTrack(Vec3 centre, Vec3 half, const std::vector<std::vector<Vec3>>& paths) {
    int covered = 0;
    for (const auto& path : paths) {
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec3 a = path[i - 1], b = path[i];
            // A segment 0.35 long gets 3 samples. Repeated points still get one, which also avoids
            // dividing by zero. The end point is left out because the next segment starts with it.
            const int steps = std::max(1, static_cast<int>(Vec3::Distance(a, b) / kSampleStep));
            for (int s = 0; s < steps; ++s) {
                const Vec3 p = Vec3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps));
                if (Covers(centre, half, p, Sphere::RADIUS)) ++covered;
            }
        }
    }
    return covered;
}
}  // namespace

size_t TrackAvoidance::BestPlace(Vec3 centre, Vec3 halfSize, const std::vector<Vec3>& offsets,
                                 const std::vector<std::vector<Vec3>>& paths, Vec3 launcher) {
    size_t best = 0;
    int bestCost = -1;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const Vec3 at = centre + offsets[i];
        int cost = CoveredTrack(at, halfSize, paths);
        // The charge outweighs ordinary track counts, so a place over the launcher wins only if
        // the others are as bad.
        if (Covers(at, halfSize, launcher, kLauncherMargin)) cost += kLauncherCost;
        // The strict comparison keeps the earlier offset on a tie.
        if (bestCost < 0 || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    return best;
}

void TrackAvoidance::Start() {
    // BestPlace returns 0 even for an empty list, which would be no valid index here.
    if (offsets.empty()) return;
    const Attacks& level = SphereController::attacks;
    object().localPosition += offsets[BestPlace(centre, halfSize, offsets, level.paths, level.cannonPosition)];
}
