#pragma once
#include "chain/Sphere.h"

// The ball that closes every wave. It never rolls: it faces along the path towards the hole.
class Pusher : public Sphere {
  public:
    void UpdateRotation(float speed) override;
    // Its own per-frame step replaces the ball's visual work.
    void Update() override {}
    void Draw(DrawList& out) const override;
};
