#pragma once
#include "chain/balls/Ball.h"
#include "platform/Ref.h"

class AnimationClock;

// The ball that closes every wave. It never rolls: it faces along the path towards the hole,
// and its shove animation runs at the pace it moves.
class Pusher : public Ball {
public:
    // Cycles of the shove animation per second at the path's cruising speed.
    static constexpr float kShovesPerSecond = 1.2f;

    Ref<AnimationClock> shoveClock;

    void Awake() override;
    void Roll(float speed) override;
    // Its own per-frame step replaces the ball's visual work.
    void Update() override;
    void Draw(DrawList& out) const override;
};
