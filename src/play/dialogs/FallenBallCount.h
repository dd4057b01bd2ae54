#pragma once
#include "platform/Component.h"

// How many balls have fallen into a hole, against the limit: one pip per ball up to the loss,
// with the pip that brings the continue offer and the last one marked, so a player sees how
// close the level is to being lost.
class FallenBallCount : public Component {
public:
    static constexpr float kPipSpacing = 0.143f;
    static constexpr float kPipRadius = 0.058f;

    // Balls fallen so far; the level's when one runs.
    int Fallen() const;
    void Draw(DrawList& out) const override;
};
