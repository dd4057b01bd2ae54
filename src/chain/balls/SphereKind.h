#pragma once

// Ball kinds. The numeric order is fixed: values index the template and material tables.
enum class BallKind {
    Red = 0,
    Yellow = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Pusher = 6,
    Joker = 7,
    Bomb = 8,
    MarkedToExplode = 9,
    Guide = 10,
    ColourChanger = 11,
    Hidden = 12,
    Black = 13,
    Fire = 14,
    Ultimate = 15,
    Ghost = 16,
    Thunder = 17,
    TimeBomb = 18,
    Laser = 19,
    Arrow = 20,
    Stone = 21,
};

// Where a ball is in its life.
enum class BallStatus {
    Preparing = 0,
    Joining = 1,
    Moving = 2,
    Flying = 3,
    Exploding = 4,
    Destroyed = 5
};

inline constexpr int kColorCount = 6;

// Only the six colours match each other.
inline constexpr bool IsNormalColor(BallKind kind) {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kColorCount;
}
inline constexpr BallKind ColorKind(int colorNumber) {
    return static_cast<BallKind>(colorNumber);
}
