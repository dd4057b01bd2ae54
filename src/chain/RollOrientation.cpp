#include "chain/RollOrientation.h"

#include <cmath>
#include <numbers>

void RollOrientation::Rotate(Vec3 axis, float degrees) {
    if (degrees == 0 || axis.SqrLength() == 0) return;
    float half = degrees * std::numbers::pi_v<float> / 360.0f;
    float s = std::sin(half);
    float qw = std::cos(half), qx = axis.x * s, qy = axis.y * s, qz = axis.z * s;
    // World-axis turn: the new rotation goes in front of the old one.
    float w = qw * w_ - qx * x_ - qy * y_ - qz * z_;
    float x = qw * x_ + qx * w_ + qy * z_ - qz * y_;
    float y = qw * y_ - qx * z_ + qy * w_ + qz * x_;
    float z = qw * z_ + qx * y_ - qy * x_ + qz * w_;
    // Renormalising every turn keeps thousands of small steps from drifting.
    float n = std::sqrt(w * w + x * x + y * y + z * z);
    w_ = w / n;
    x_ = x / n;
    y_ = y / n;
    z_ = z / n;
}

Vec3 RollOrientation::Apply(Vec3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    Vec3 q{x_, y_, z_};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w_ + cross(q, t);
}
