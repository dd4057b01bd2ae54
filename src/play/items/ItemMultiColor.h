#pragma once
#include "play/items/Item.h"

// A pick-up whose ball is used up: both launcher balls become jokers. The launcher ends the flight
// once the new ball is in its place.
class ItemMultiColor : public Item {
protected:
    void DoTask() override;
};
