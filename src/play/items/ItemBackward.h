#pragma once
#include "play/items/Item.h"

// A pick-up whose ball is used up: the chains roll back for a moment. The flight ends at once.
class ItemBackward : public Item {
protected:
    void DoTask() override;
};
