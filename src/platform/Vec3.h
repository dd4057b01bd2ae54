/*
 * Provides vector arithmetic as a small value type, with helpers for distance, blending and
 * stepped movement. Helpers that divide by a length check it first, so very short vectors do not
 * blow up.
 */
#pragma once
#include <cmath>

// A point or direction in world units; z orders drawing (smaller z is nearer the viewer).
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // Vectors of length 1e-5 or less give the zero vector, not a unit one.
        return l > 1e-5f ? *this / l : Vec3{};
    }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    static float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // `t` is not clamped: from 0 to 10, t = 1.25 gives 12.5.
    static Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    // The segment's middle pushed sideways by `offset` (to the left of begin→end for offset > 0):
    // the control point of a gently curved flight.
    static Vec3 BentMiddle(const Vec3& begin, const Vec3& end, float offset) {
        // From (0,0) to (4,0) with offset 1, `side` becomes (0,1) and the result is (2,1). When
        // both ends share x and y there is no sideways direction, and the plain middle is
        // returned.
        Vec3 d = end - begin;
        Vec3 side(-d.y, d.x, 0);
        float len = side.Length();
        side = len > 0.00001f ? side / len : Vec3{};
        return begin + d * 0.5f + side * offset;
    }
    static Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
        Vec3 d = to - from;
        float l = d.Length();
        // Returns `to` itself on the last step, so repeated calls arrive exactly: 0 towards 10 by
        // 3 gives 3, 6, 9, 10.
        if (l <= maxStep || l < 1e-9f) return to;
        return from + d / l * maxStep;
    }
};

inline constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}
