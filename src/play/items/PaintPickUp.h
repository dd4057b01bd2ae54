#pragma once
#include "play/items/PickUp.h"

// A pick-up whose ball is used up: the current launcher ball becomes a colour changer. The launcher
// ends the flight once the new ball is in its place.
class PaintPickUp : public PickUp {
protected:
    void DoTask() override;
};
