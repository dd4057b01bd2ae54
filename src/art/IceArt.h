#pragma once
#include "art/ArtSink.h"

// Ice covers laid over a ball ("ice_1" thin glaze .. "ice_4" thick block) and the crack shown
// when ice breaks. Same 104-pixel size as the balls.
class IceArt {
public:
    static void Draw(const ArtSink& sink);
};
