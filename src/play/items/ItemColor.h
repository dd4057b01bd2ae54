#pragma once
#include "play/items/Item.h"

// A pick-up whose ball is used up: the current launcher ball becomes a colour changer. The launcher
// ends the flight once the new ball is in its place.
class ItemColor : public Item {
protected:
    void DoTask() override;
};
