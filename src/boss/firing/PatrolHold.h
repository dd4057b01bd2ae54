#pragma once

// A boss's patrol as its laser cycle sees it: the laser stops the patrol by setting its speed
// to 0 and gives the saved speed back afterwards, so the body goes on from where it stopped.
// A patrol component on the boss's root object offers it.
class PatrolHold {
public:
    virtual ~PatrolHold() = default;
    virtual float PatrolSpeed() const = 0;
    virtual void SetPatrolSpeed(float speed) = 0;
};
