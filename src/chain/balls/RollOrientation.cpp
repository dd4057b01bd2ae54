#include "chain/balls/RollOrientation.h"

#include <cmath>
#include <numbers>

namespace {

// Per-frame turns are a few degrees at most; a short series is exact to float precision there
// and much cheaper than the library calls every ball would make every frame.
void SinCos(float x, float& s, float& c) {
    constexpr float kSeriesLimit = 0.25f;
    if (std::fabs(x) > kSeriesLimit) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    float x2 = x * x;
    s = x * (1 - x2 * (1.0f / 6) * (1 - x2 * (1.0f / 20) * (1 - x2 * (1.0f / 42))));
    c = 1 - x2 * 0.5f * (1 - x2 * (1.0f / 12) * (1 - x2 * (1.0f / 30)));
}

}  // namespace

void RollOrientation::Rotate(Vec3 axis, float degrees) {
    if (degrees == 0 || axis.SqrLength() == 0) return;
    if (pendingDegrees_ != 0 && axis == pendingAxis_) {
        pendingDegrees_ += degrees;
        return;
    }
    Flush();
    pendingAxis_ = axis;
    pendingDegrees_ = degrees;
}

void RollOrientation::Flush() {
    if (pendingDegrees_ == 0) return;
    Compose(pendingAxis_, pendingDegrees_);
    pendingDegrees_ = 0;
}

void RollOrientation::Compose(Vec3 axis, float degrees) {
    float s, qw;
    SinCos(degrees * std::numbers::pi_v<float> / 360.0f, s, qw);
    float qx = axis.x * s, qy = axis.y * s, qz = axis.z * s;
    // World-axis turn: the new rotation goes in front of the old one.
    float w = qw * w_ - qx * x_ - qy * y_ - qz * z_;
    float x = qw * x_ + qx * w_ + qy * z_ - qz * y_;
    float y = qw * y_ - qx * z_ + qy * w_ + qz * x_;
    float z = qw * z_ + qx * y_ - qy * x_ + qz * w_;
    w_ = w;
    x_ = x;
    y_ = y;
    z_ = z;
    // Rounding lets the length drift a little with every turn; put it back once it shows.
    float n2 = w * w + x * x + y * y + z * z;
    if (std::fabs(n2 - 1) > 1e-5f) {
        float inv = 1.0f / std::sqrt(n2);
        w_ *= inv;
        x_ *= inv;
        y_ *= inv;
        z_ *= inv;
    }
}

Vec3 RollOrientation::Apply(Vec3 v) const {
    RollOrientation now = *this;
    now.Flush();
    // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    Vec3 q{now.x_, now.y_, now.z_};
    const float w = now.w_;
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}
