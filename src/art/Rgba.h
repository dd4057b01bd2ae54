#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Color.h"

// A colour with float channels in 0..1 and straight (not premultiplied) alpha: the working
// colour of the art painters, where shading needs more than 8 bits.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Rgba Hex(uint32_t rgb, float alpha = 1.f) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f,
                alpha};
    }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Brightness scaled, alpha kept.
    constexpr Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    constexpr Rgba Lighter(float t) const { return Mix(*this, {1, 1, 1, a}, t); }
    constexpr Rgba Darker(float t) const { return Mix(*this, {0, 0, 0, a}, t); }
    static constexpr Rgba Mix(const Rgba& x, const Rgba& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    Color ToColor() const {
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};
