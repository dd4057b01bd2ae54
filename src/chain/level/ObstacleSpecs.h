#pragma once
#include <array>
#include <optional>
#include <vector>

#include "chain/level/FiringSection.h"

#include "platform/Vec3.h"

// What stands in the way of shots on a boss level: spawners that send obstacles sliding or
// rising across the field, or bring a small gunner up at one of three points, and fixed
// obstacles that blink on and off. Plain data; the boss library gives it behaviour.
enum class SpawnerKind { SlidingWithBombs, Sliding, Rising, PopUp };
inline constexpr std::array<const char*, 4> kSpawnerKindNames = {"slidingWithBombs", "sliding",
                                                                 "rising", "popUp"};
constexpr bool SpawnsSliders(SpawnerKind k) {
    return k != SpawnerKind::PopUp;
}

struct SpawnerSpec {
    static constexpr Vec3 kDefaultSize{0.6f, 0.6f};
    SpawnerKind kind = SpawnerKind::Sliding;
    // Where obstacles appear (sliding kinds).
    Vec3 at;
    // Where a minion may come up (pop-ups).
    std::array<Vec3, 3> points{};
    // Seconds before each obstacle and again after it.
    float interval = 2;
    // How fast obstacles move along their axis.
    float speed = 1;
    // Past this x (sliding) or y (rising) an obstacle has left.
    float until = 3.5f;
    Vec3 size = kDefaultSize;
    // The wait a gunner firing with this spawner borrows.
    std::optional<float> distance;
    float minionRadius = 0.45f;
    // How each gunner fires, from its own guns.
    std::vector<FiringSpec> minionFiring;

    // The axis its obstacles travel along: +x for the sliding kinds, +y for risers.
    Vec3 Axis() const { return kind == SpawnerKind::Rising ? Vec3(0, 1) : Vec3(1, 0); }
};

// A fixed obstacle that is off at the start, then shown and hidden for whole seconds.
struct BlinkerSpec {
    Vec3 at;
    Vec3 size = SpawnerSpec::kDefaultSize;
    int hidden = 1;
    int shown = 1;
};
