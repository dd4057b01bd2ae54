/*
 * Builds paths from points on a circle and measures them. The builders place corners through
 * OnCircle and return a new path, Transformed returns a changed copy, and Distance and Bounds only
 * read the points. Code that fills a shape relies on the sign Distance gives.
 */
#include "art/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;

// Screen angle: 0 up, growing clockwise (y points down in pictures).
Outline::Point OnCircle(float cx, float cy, float r, float deg) {
    float a = deg * kDegToRad;
    return {cx + std::sin(a) * r, cy - std::cos(a) * r};
}
}  // namespace

// A side count of zero or less gives an empty path. With 4 sides and no rotation the corners fall
// at 0, 90, 180 and 270 degrees: top, right, bottom, left.
Outline Outline::Regular(float cx, float cy, float radius, int sides, float rotation) {
    std::vector<Point> pts;
    pts.reserve(static_cast<size_t>(std::max(sides, 0)));
    for (int i = 0; i < sides; ++i) {
        pts.push_back(OnCircle(cx, cy, radius, rotation + 360.f * i / sides));
    }
    return Outline(std::move(pts), true);
}

Outline Outline::Star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Point> pts;
    // Five points make ten corners 36 degrees apart, the even ones on the outer radius.
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(OnCircle(cx, cy, r, rotation + 180.f * i / points));
    }
    return Outline(std::move(pts), true);
}

Outline Outline::Arc(float cx, float cy, float radius, float fromDeg, float toDeg, int steps) {
    std::vector<Point> pts;
    // Runs up to and including steps, so both ends are on the path: 12 steps give 13 points. The
    // divisor means steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        pts.push_back(OnCircle(cx, cy, radius, fromDeg + (toDeg - fromDeg) * i / steps));
    }
    return Outline(std::move(pts), false);
}

Outline& Outline::Add(float x, float y) {
    points_.push_back({x, y});
    return *this;
}

Outline Outline::Transformed(float cx, float cy, float scale, float rotationDeg, float dx,
                             float dy) const {
    float c = std::cos(rotationDeg * kDegToRad), s = std::sin(rotationDeg * kDegToRad);
    std::vector<Point> pts;
    pts.reserve(points_.size());
    for (const Point& p : points_) {
        // Scale first, then turn, then move; with y down, a positive angle turns clockwise on
        // screen.
        float x = (p.x - cx) * scale, y = (p.y - cy) * scale;
        pts.push_back({cx + x * c - y * s + dx, cy + x * s + y * c + dy});
    }
    return Outline(std::move(pts), closed_);
}

float Outline::Distance(float x, float y) const {
    const size_t n = points_.size();
    // Has to come before n - 1 below, which would wrap round for an unsigned zero.
    if (n == 0) return std::numeric_limits<float>::max();
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    const size_t segments = closed_ ? n : n - 1;
    if (n == 1) return std::hypot(x - points_[0].x, y - points_[0].y);
    for (size_t i = 0; i < segments; ++i) {
        const Point& a = points_[i];
        const Point& b = points_[(i + 1) % n];
        float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
        float ee = ex * ex + ey * ey;
        // A repeated point makes an edge of zero length; t = 0 then measures to that point without
        // dividing by zero.
        float t = ee > 0 ? std::clamp((wx * ex + wy * ey) / ee, 0.f, 1.f) : 0.f;
        float qx = wx - ex * t, qy = wy - ey * t;
        best = std::min(best, qx * qx + qy * qy);
        // Crossing count of a ray to the right decides inside for any simple polygon.
        if (closed_ && ((a.y > y) != (b.y > y)) && (x < a.x + (y - a.y) * ex / ey)) {
            inside = !inside;
        }
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

Area Outline::Bounds(float margin) const {
    // Starts inside out, so the first point replaces all four limits.
    Area b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Point& p : points_) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}
