// Sphere: the neighbourhood that special balls act on, and the backward effect of a head.
#include <vector>

#include "chain/balls/Sphere.h"

// Leaders come first, nearest outwards, then this ball, then followers, each side holding up to
// radius balls. A pusher ends only the follower side.
std::vector<Sphere*> Sphere::GetAroundSpheres(int radius) {
    std::vector<Sphere*> around;
    int steps = 0;
    for (Sphere* b = leader(); b && steps < radius && b->type != Type::Stone; b = b->leader()) {
        around.push_back(b);
        ++steps;
    }
    around.push_back(this);
    steps = 0;
    for (Sphere* b = follower();
         b && steps < radius && b->type != Type::Stone && b->type != Type::Pusher;
         b = b->follower()) {
        around.push_back(b);
        ++steps;
    }
    return around;
}

void Sphere::BeginBackwarding() {
    isBackwarding = true;
    // Saved before the next call replaces speed, so EndBackwarding has a value to restore.
    speedBeforeBackwarding = speed;
    SetSpeedAtOnce(BACKWARD_SPEED);
    SetDirection(-1);
}

// Relies on BeginBackwarding having stored the speed to go back to.
void Sphere::EndBackwarding() {
    isBackwarding = false;
    SetSpeed(speedBeforeBackwarding);
    SetDirection(1);
}
