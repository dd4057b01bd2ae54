#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Ball;

// Keeps an effect over a ball as the chain moves: x and y follow the ball every frame, the
// effect's own depth stays. When the ball is gone the effect stays where it was last.
class FollowBall : public Component {
public:
    Ref<Ball> target;

    void Update() override;
};
