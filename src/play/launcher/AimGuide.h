#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Vec3.h"

class DrawList;
class Scene;

// The dotted line from the launcher's ball to where a shot would first touch a chain, for
// players who want to see their aim. It only draws: the field never hears of it.
class AimGuide {
public:
    // How far along `direction` (a unit vector) a ball fired from `from` travels before it
    // touches one of `balls`, each `contact` apart centre to centre when they meet; none when
    // it misses them all.
    static std::optional<float> FirstContact(Vec3 from, Vec3 direction, std::span<const Vec3> balls,
                                             float contact);
    // How far along `direction` the ball leaves the field.
    static float ToFieldEdge(Vec3 from, Vec3 direction);

    // Draws the guide for a shot from `from` along `direction` among the chains of `scene`.
    void Draw(const Scene& scene, Vec3 from, Vec3 direction, DrawList& out) const;

    // Whether the player wants the guide on the level being played. A guide lives for one
    // level, so the level is read once.
    bool Shown() const;

private:
    mutable bool cached_ = false;
    mutable bool shown_ = false;
    mutable uint32_t generation_ = 0;
    mutable int level_ = 0;
    // The chain balls' centres, kept between frames so drawing allocates nothing.
    mutable std::vector<Vec3> balls_;
};
