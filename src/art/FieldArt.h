#pragma once
#include "art/ArtSink.h"

// The things on the play field besides balls: the hole, the launcher, the track dots, ball
// shadows and the spark particle.
class FieldArt {
public:
    static void Draw(const ArtSink& sink);
};
