#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "shell/core/Multicast.h"

// The score of one level. Every point of the level arrives through Add, and the HUD's label and
// bar, the result and the headless runner all read it here, so they can never disagree and a
// level played without a HUD still counts. Each mark is a star: reaching the mark's fraction
// of the target earns the star for good, even if points are taken off again later.
class LevelScore {
public:
    // Fractions of the level's target at which the three stars are earned.
    static constexpr std::array<float, 3> kStarMarks{0.35f, 0.7f, 1.0f};

    // Ascending, one per star; set before the first point arrives.
    std::vector<float> marks{kStarMarks.begin(), kStarMarks.end()};
    // After every change, with the score as it now stands.
    Multicast<const LevelScore&> onChanged;

    // A target of 0 means the level has no bar and earns no stars.
    void SetTarget(int points) { target_ = points; }
    void Add(int points);

    int Points() const { return points_; }
    int Target() const { return target_; }
    // The share of the target reached, within [0, 1]; 0 without a target.
    float Progress() const;
    bool MarkReached(size_t mark) const { return mark < reached_.size() && reached_[mark]; }
    int StarsReached() const;

private:
    int points_ = 0;
    int target_ = 0;
    std::vector<bool> reached_;
};
