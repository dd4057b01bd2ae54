#pragma once
#include "play/items/Item.h"

// A pick-up whose ball is used up: a rain of bombs falls on the chains.
class ItemRainBomb : public Item {
protected:
    void DoTask() override;
};
