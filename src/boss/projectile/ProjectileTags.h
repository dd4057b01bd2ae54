#pragma once
#include <string_view>

// What a boss shot's tag means to the three sides that meet it: the launcher it strikes, a
// flying shot ball that touches it, and the chain balls it crosses. The launcher and the balls
// act through their own rules; this table is what the bot and the drawing read.
struct ProjectileTag {
    const char* tag;
    // Seconds the launcher cannot shoot after the shot strikes it (0: nothing happens).
    float blocksLauncher;
    // A shot ball breaks it, with the large explosion and its sound.
    bool shotDown;
    // Worth a shot from the bot: it would freeze the launcher and a ball can break it.
    bool botShootsDown;
    // It ices the chain balls it crosses.
    bool icesBalls;
};

inline constexpr ProjectileTag kProjectileTags[] = {
    {"Ball", 1.0f, false, false, false},      {"Ball1", 2.5f, true, true, false},
    {"BallLaser", 4.0f, false, false, false}, {"BallThuong", 0, true, false, false},
    {"vatcan", 0, true, false, false},        {"Bullet", 0, false, false, true},
};

// The row for a tag, or none for a tag no boss shot carries.
inline const ProjectileTag* ProjectileTagOf(std::string_view tag) {
    for (const ProjectileTag& row : kProjectileTags) {
        if (tag == row.tag) return &row;
    }
    return nullptr;
}
