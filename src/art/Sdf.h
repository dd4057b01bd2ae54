#pragma once
#include <algorithm>
#include <cmath>

// Signed distances in pixels (negative inside) for the basic shapes the painters combine.
// Union is min, intersection max, cutting a shape away max(a, -b).
namespace Sdf {

inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

inline float Circle(float x, float y, float cx, float cy, float r) {
    return Length(x - cx, y - cy) - r;
}

inline float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Scaled circle: exact on the axes, close enough elsewhere for soft art edges.
    float k = std::min(rx, ry);
    return (Length((x - cx) / rx, (y - cy) / ry) - 1.f) * k;
}

inline float Ring(float x, float y, float cx, float cy, float r, float thickness) {
    return std::fabs(Circle(x, y, cx, cy, r)) - thickness * 0.5f;
}

// Axis-aligned box with rounded corners; `hw`, `hh` are half sizes.
inline float Box(float x, float y, float cx, float cy, float hw, float hh, float radius = 0) {
    float qx = std::fabs(x - cx) - hw + radius;
    float qy = std::fabs(y - cy) - hh + radius;
    float outside = Length(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// A thick segment with round ends.
inline float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
    float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
    float ee = ex * ex + ey * ey;
    float t = ee > 0 ? std::clamp((px * ex + py * ey) / ee, 0.f, 1.f) : 0.f;
    return Length(px - ex * t, py - ey * t) - radius;
}

inline float Smoothstep(float e0, float e1, float v) {
    float t = std::clamp((v - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace Sdf
