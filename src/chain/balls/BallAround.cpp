// Ball: the neighbourhood that special balls act on, and the backward effect of a head.
#include <vector>

#include "chain/balls/Ball.h"

std::vector<Ball*> Ball::Neighbours(int radius) {
    std::vector<Ball*> around;
    int steps = 0;
    // The walk follows links, so it also ends at the segment's head; with radius 2 and one ball in
    // front, this ball lands at index 1.
    for (Ball* b = leader(); b && steps < radius && b->type != Type::Stone; b = b->leader()) {
        around.push_back(b);
        ++steps;
    }
    around.push_back(this);
    steps = 0;
    for (Ball* b = follower();
         b && steps < radius && b->type != Type::Stone && b->type != Type::Pusher;
         b = b->follower()) {
        around.push_back(b);
        ++steps;
    }
    return around;
}

void Ball::BeginBackwardRoll() {
    rollingBackward = true;
    // Must be saved before the next call overwrites it and stops any running easing.
    speedBeforeBackward = speed;
    SetSpeedAtOnce(BACKWARD_SPEED);
    SetDirection(-1);
}

void Ball::EndBackwardRoll() {
    rollingBackward = false;
    // With easingToSpeed still set, SetSpeed can ease on from the saved speed over the slow-down
    // time left.
    SetSpeed(speedBeforeBackward);
    SetDirection(1);
}
