#pragma once
#include <array>
#include <optional>
#include <string_view>

// The ten animations every boss look plays. Their names are what the fights, movements and
// firing routines set on the body's SkeletonAnimation, so they keep their exact spelling.
enum class BossAnimation {
    Idle,
    Hello,
    Hit,
    Die,
    Shoot,
    ShootLeft,
    ShootRight,
    Caution,
    Vanish,
    Appear,
};

inline constexpr int kBossAnimationCount = 10;

struct BossAnimationRow {
    BossAnimation animation;
    const char* name;
    // A holding animation keeps its last pose once played through; any other gives way to
    // what a lower track plays (a finished hit shows the idle underneath).
    bool holds;
};

inline constexpr std::array<BossAnimationRow, kBossAnimationCount> kBossAnimations = {{
    {BossAnimation::Idle, "idle", false},
    {BossAnimation::Hello, "hello", false},
    {BossAnimation::Hit, "trungdan", false},
    {BossAnimation::Die, "die", true},
    {BossAnimation::Shoot, "shoot", false},
    {BossAnimation::ShootLeft, "shoott", false},
    {BossAnimation::ShootRight, "shootp", false},
    {BossAnimation::Caution, "caution", false},
    {BossAnimation::Vanish, "bienmat", true},
    {BossAnimation::Appear, "hienra", false},
}};

constexpr const BossAnimationRow& RowOf(BossAnimation a) {
    return kBossAnimations[static_cast<size_t>(a)];
}
constexpr const char* NameOf(BossAnimation a) {
    return RowOf(a).name;
}
std::optional<BossAnimation> BossAnimationNamed(std::string_view name);
