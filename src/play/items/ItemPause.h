#pragma once
#include "play/items/Item.h"

// A pick-up whose ball is used up: the chains hold still for a while. The flight ends at once.
class ItemPause : public Item {
protected:
    void DoTask() override;
};
