/*
 * Builds repeatable texture in three layers: a hash gives each grid point a fixed number, blending
 * fills the space between points, and finer copies of that are averaged.
 */
#include "art/Noise.h"

#include <cmath>

float Noise::Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float Noise::Value(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the weights so the slope is zero at grid points and no creases show there.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

float Noise::Fractal(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Value(x, y, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
        x *= 2.f;
        y *= 2.f;
        weight *= 0.5f;
    }
    // With three octaves the weights total 0.875, and dividing by that restores 0..1. `octaves`
    // must be at least 1.
    return sum / total;
}
