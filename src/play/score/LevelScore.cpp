/*
 * Adds up points and turns them into progress and lasting star marks.
 */
#include "play/score/LevelScore.h"

#include <algorithm>

void LevelScore::Add(int points) {
    points_ += points;
    if (target_ != 0) {
        const float reached = Progress();
        // Keeps flags already set, and the loop only sets more, so a later negative amount takes
        // no star back. With target 1000, 400 points reach only the 0.35 mark.
        reached_.resize(marks.size(), false);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] <= reached) reached_[i] = true;
        }
    }
    onChanged.Invoke(*this);
}

float LevelScore::Progress() const {
    if (target_ == 0) return 0;
    // Scores stay far below 2^24, so the float division sees the exact totals.
    return std::clamp(static_cast<float>(points_) / static_cast<float>(target_), 0.f, 1.f);
}

int LevelScore::StarsReached() const {
    return static_cast<int>(std::count(reached_.begin(), reached_.end(), true));
}
