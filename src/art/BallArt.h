#pragma once
#include "art/ArtSink.h"

// Every ball: the six colours with their symbols, the special balls and the guide ball.
// Balls are 104 pixels across, twice the 52 design pixels they cover on screen.
class BallArt {
public:
    static constexpr int kSize = 104;
    static void Draw(const ArtSink& sink);
    // Distance to the white symbol that tells colour `index` apart without its hue.
    static float SymbolDistance(int index, float x, float y, float cx, float cy, float size);
};
