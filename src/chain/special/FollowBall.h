#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Sphere;

// Keeps an effect over a ball as the chain moves: x and y follow the ball every frame, the
// effect's own depth stays. When the ball is gone the effect stays where it was last.
class FollowBall : public Component {
public:
    Ref<Sphere> target;

    void Update() override;
};
