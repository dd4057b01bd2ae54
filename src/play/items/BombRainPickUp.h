#pragma once
#include "play/items/PickUp.h"

// A pick-up whose ball is used up: a rain of bombs falls on the chains.
class BombRainPickUp : public PickUp {
protected:
    void DoTask() override;
};
