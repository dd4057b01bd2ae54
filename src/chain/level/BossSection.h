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
};

// A bubble a shot breaks to turn the launcher's ball into a thunder ball.
struct ThunderPickupSpec {
    Vec3 at;
    float respawn = 10;
};

// A level's boss fight: one boss, or three fought one after another.
struct BossSection {
    std::vector<BossSpec> bosses;
    std::vector<ThunderPickupSpec> thunderPickups;
    std::vector<SpawnerSpec> spawners;
    std::vector<BlinkerSpec> blinkingObstacles;
    // Every path's hole shows how near its leading ball is, and smokes when it is close.
    bool holeIndicator = false;
    bool IsSequence() const { return bosses.size() == 3; }
};
