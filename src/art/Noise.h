#pragma once
#include <cstdint>

// Smooth value noise for texture (rock, frost, grain). Fixed hashes, so the art is the same
// on every run and every machine without touching the game's random stream.
class Noise {
public:
    static float Hash(int x, int y, uint32_t seed);  // 0..1
    static float Value(float x, float y, uint32_t seed);
    // Several octaves of Value, each half as strong and twice as fine; about 0..1.
    static float Fractal(float x, float y, int octaves, uint32_t seed);
};
