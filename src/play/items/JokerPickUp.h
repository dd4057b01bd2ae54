#pragma once
#include "play/items/PickUp.h"

// A pick-up whose ball is used up: both launcher balls become jokers. The launcher ends the flight
// once the new ball is in its place.
class JokerPickUp : public PickUp {
protected:
    void DoTask() override;
};
