#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/level/FiringSection.h"
#include "chain/level/ObstacleSpecs.h"
#include "platform/Vec3.h"

// How a boss is worn down. The first three count shots that touch the body; the others count
// what happens in the chains (black-ending groups, broken ice). The sequence kinds fight as
// one of three bosses in a row.
enum class BossFightKind {
    Contact,
    Thunder,
    SequenceContact,
    BlackGroups,
    BrokenIce,
    SequenceBlackGroups
};
inline constexpr std::array<const char*, 6> kBossFightNames = {
    "contact", "thunder", "sequenceContact", "blackGroups", "brokenIce", "sequenceBlackGroups"};
constexpr bool IsSequenceFight(BossFightKind k) {
    return k == BossFightKind::SequenceContact || k == BossFightKind::SequenceBlackGroups;
}

// How a boss comes onto the field: after a delay; only while the run's ruby-box flag is up,
// for a while; or after a delay, bringing the level's shot speed with it.
enum class BossAppearanceKind { Delayed, RubyGated, Arms };
inline constexpr std::array<const char*, 3> kBossAppearanceNames = {"delayed", "rubyGated", "arms"};

// The looks a boss body can have (the minion's "imp" is not one).
inline constexpr std::array<std::string_view, 5> kBossLookNames = {"golem", "frost", "voidEye",
                                                                   "stormBeetle", "mech"};

// How a boss moves: patrols between its waypoints (the laser patrol is held still by its own
// laser), patrols stopping to fire at each one, or stays put and vanishes to reappear at the
// next waypoint, firing in between.
enum class BossMotionKind { Patrol, LaserPatrol, Shooter, Dropper, FrontDropper, Transform };
inline constexpr std::array<const char*, 6> kBossMotionNames = {
    "patrol", "laserPatrol", "shooter", "dropper", "frontDropper", "transform"};
constexpr bool MovesAlongSegments(BossMotionKind k) {
    return k != BossMotionKind::Transform;
}

// How a transforming boss fires between its vanishes.
enum class TransformVariant { Classic, Aimed, TwoSided, SequenceAimed, Middle, Laser };
inline constexpr std::array<const char*, 6> kTransformVariantNames = {
    "classic", "aimed", "twoSided", "sequenceAimed", "middle", "laser"};

struct BossMotionSpec {
    static constexpr float kDropperSpeed = 0.5f;
    BossMotionKind kind = BossMotionKind::Patrol;
    // Two or three points; `start` is one of them.
    std::vector<Vec3> waypoints;
    Vec3 start;
    float speed = 0;
    float restAfterShot = 0;  // dropper, frontDropper
    TransformVariant variant = TransformVariant::Classic;
    int shotsPerVisit = 1;
    float rest = 0;  // every variant but classic
    // What it fires: `shot` on most kinds, the two sides' shots for twoSided, the laser's.
    std::optional<ShotSpec> shot, leftShot, rightShot, laserShot;
};

struct BossAppearanceSpec {
    BossAppearanceKind kind = BossAppearanceKind::Delayed;
    float timeL = 0;
    float timeHide = 0;  // rubyGated
    float speed = 0;     // arms
};

struct BossSpec {
    static constexpr float kDefaultRadius = 0.75f;
    BossFightKind fight = BossFightKind::Contact;
    int lives = 1;
    std::string look;
    Vec3 at;
    float radius = kDefaultRadius;
    std::optional<BossAppearanceSpec> appearance;
    std::vector<FiringSpec> firing;
    std::optional<BossMotionSpec> motion;
    // Turns slowly about its upright axis.
    bool spin = false;
};

// A bubble a shot breaks to turn the launcher's ball into a thunder ball.
struct ThunderPickupSpec {
    Vec3 at;
    float respawn = 10;
};

// An inert mark on the field; the battle only notes that one was seen.
struct TargetMarkerSpec {
    Vec3 at;
    bool isTarget = false;
    int number = 0;
};

// A level's boss fight: one boss, or three fought one after another.
struct BossSection {
    std::vector<BossSpec> bosses;
    std::vector<ThunderPickupSpec> thunderPickups;
    std::vector<SpawnerSpec> spawners;
    std::vector<BlinkerSpec> blinkingObstacles;
    // Every path's hole shows how near its leading ball is, and smokes when it is close.
    bool holeIndicator = false;
    std::vector<TargetMarkerSpec> markers;
    bool IsSequence() const { return bosses.size() == 3; }
};
