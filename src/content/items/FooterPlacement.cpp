/*
 * Shifts the booster row to the cheapest of three candidate centres. Start takes the paths and the
 * launcher's place from SphereController::attacks, so these must be filled before it runs.
 * BestCentre prices a candidate by the sampled track points it covers, plus a large charge if it
 * covers the launcher.
 */
#include "content/items/FooterPlacement.h"

#include <algorithm>
#include <cmath>

#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "platform/Object.h"

namespace {
constexpr float kSampleStep = 0.1f;
// Keeps the launcher and the ball in its place clear of the buttons.
constexpr float kLauncherMargin = 0.9f;
constexpr int kLauncherCost = 100000;

// No lower limit is tested, so a point beneath the row counts as covered too. For the launcher the
// limits are 1.95 + 0.9 = 2.85 to either side and y below -1.4.
bool Covers(float centre, Vec3 p, float margin) {
    return std::fabs(p.x - centre) < FooterPlacement::kHalfWidth + margin &&
           p.y < FooterPlacement::kTop + margin;
}

int CoveredTrack(float centre, const std::vector<std::vector<Vec3>>& paths) {
    int covered = 0;
    for (const auto& path : paths) {
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec3 a = path[i - 1], b = path[i];
            const int steps = std::max(1, static_cast<int>(Vec3::Distance(a, b) / kSampleStep));
            for (int s = 0; s < steps; ++s) {
                const Vec3 p = Vec3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps));
                if (Covers(centre, p, Sphere::RADIUS)) ++covered;
            }
        }
    }
    return covered;
}
}  // namespace

float FooterPlacement::BestCentre(const std::vector<std::vector<Vec3>>& paths, Vec3 launcher) {
    float best = kCandidates[0];
    int bestCost = -1;
    for (float centre : kCandidates) {
        int cost = CoveredTrack(centre, paths);
        if (Covers(centre, launcher, kLauncherMargin)) cost += kLauncherCost;
        if (bestCost < 0 || cost < bestCost) {
            best = centre;
            bestCost = cost;
        }
    }
    return best;
}

// The shift is measured from kCandidates[0]: centres 3.76, -3.76 and 0 give an x of 0, -7.52 and
// -3.76.
void FooterPlacement::Start() {
    const Attacks& level = SphereController::attacks;
    object().localPosition.x = BestCentre(level.paths, level.cannonPosition) - kCandidates[0];
}
