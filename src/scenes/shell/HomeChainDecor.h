#pragma once
#include "platform/Component.h"
#include "platform/GameTime.h"

// The home screen's moving decoration: a chain of the game's balls rolling slowly along a
// gentle wave near the bottom of the screen, the way a level starts.
class HomeChainDecor : public Component {
public:
    static constexpr int kBalls = 30;
    static constexpr float kSpacing = 0.52f;
    static constexpr float kSpeed = 0.35f;  // world units per second
    float baseline = -2.2f;

    void Update() override { travelled_ += kSpeed * GameTime::kDeltaTime; }
    void Draw(DrawList& out) const override;

private:
    float travelled_ = 0;
};
