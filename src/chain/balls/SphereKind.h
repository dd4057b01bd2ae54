#pragma once

// Ball kinds. The numeric order is fixed: values index the template and material tables.
enum class SphereKind {
    Sphere1 = 0,
    Sphere2 = 1,
    Sphere3 = 2,
    Sphere4 = 3,
    Sphere5 = 4,
    Sphere6 = 5,
    Pusher = 6,
    MultiColor = 7,
    Bomb = 8,
    WillExplode = 9,
    Trace = 10,
    Color = 11,
    Hidden = 12,
    Black = 13,
    Fire = 14,
    Ultimate = 15,
    Ghost = 16,
    Thunder = 17,
    BombTime = 18,
    Laser = 19,
    Arrow = 20,
    Stone = 21,
};

// Where a ball is in its life.
enum class SphereStatus {
    Preparing = 0,
    Joining = 1,
    Moving = 2,
    Flying = 3,
    Exploding = 4,
    Destroyed = 5
};

inline constexpr int kColorCount = 6;

// Only the six colours match each other.
inline constexpr bool IsNormalColor(SphereKind kind) {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kColorCount;
}
inline constexpr SphereKind ColorKind(int colorNumber) {
    return static_cast<SphereKind>(colorNumber);
}
