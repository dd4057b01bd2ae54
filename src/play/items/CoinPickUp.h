#pragma once
#include <vector>

#include "platform/Ref.h"
#include "platform/Vec3.h"
#include "play/items/PickUp.h"

class ObjectTrail;

// A pick-up whose ball is used up: a stream of coins arcs from the item to the ruby label.
// The flight is a show only; it changes no balance.
class CoinPickUp : public PickUp {
public:
    // Sends the coins; without one, the level play controller's stream is used.
    Ref<ObjectTrail> flight;

    // From `from` to `to` through the side point nearer the middle of the field, drawn one
    // unit nearer the viewer than both ends.
    static std::vector<Vec3> CoinPath(Vec3 from, Vec3 to);

protected:
    void DoTask() override;
};
