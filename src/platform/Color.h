#pragma once
#include <cmath>
#include <cstdint>

// An 8-bit RGBA colour; the palette lives with the art, not here.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color WithAlphaF(float f) const {
        float v = f < 0 ? 0 : (f > 1 ? 1 : f);
        return {r, g, b, static_cast<uint8_t>(std::lround(a * v))};
    }
    constexpr bool operator==(const Color&) const = default;
};
