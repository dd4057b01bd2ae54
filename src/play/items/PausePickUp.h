#pragma once
#include "play/items/PickUp.h"

// A pick-up whose ball is used up: the chains hold still for a while. The flight ends at once.
class PausePickUp : public PickUp {
protected:
    void DoTask() override;
};
