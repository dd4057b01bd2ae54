#pragma once
#include "play/items/PickUp.h"

// A pick-up whose ball is used up: the chains roll back for a moment. The flight ends at once.
class PushBackPickUp : public PickUp {
protected:
    void DoTask() override;
};
