#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec3.h"

// Slides the booster row along the bottom edge, on the level's first frame, to the place
// where it hides the least of the level's track and never the launcher.
class FooterPlacement : public Component {
public:
    // Where the row's centre may go, in order of preference.
    static constexpr float kCandidates[] = {3.76f, -3.76f, 0.0f};
    static constexpr float kHalfWidth = 1.95f;
    static constexpr float kTop = -2.3f;

    // The candidate centre that covers the fewest points of the paths.
    static float BestCentre(const std::vector<std::vector<Vec3>>& paths, Vec3 launcher);

    void Start() override;
};
