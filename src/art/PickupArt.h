#pragma once
#include "art/ArtSink.h"

// Booster buttons ("booster_0".."booster_5", by booster id), pick-up items ("item_0"..
// "item_6"), the falling bomb of the bomb rain and the hammer.
//
// Items, in order: bomb, colour changer, multicolour, pause (clock), push back, bomb rain,
// coin. Boosters: bomb rain, bomb ball, multicolour, colour changer, push back, lightning.
class PickupArt {
public:
    static constexpr int kBoosters = 6;
    static constexpr int kItems = 7;
    static void Draw(const ArtSink& sink);
};
