#pragma once
#include <array>
#include <optional>

#include "chain/level/BossSection.h"

// What differs between the transforming bosses, besides how each fires (TransformationCycle).
struct TransformationRow {
    TransformVariant variant;
    // The first animation: "idle" looping, or "hienra" once with "idle" after it.
    const char* startAnimation;
    int startTrack;
    // The track "idle" plays on between shots.
    int idleTrack;
    // Ends the cycle, with the body sent behind the field, once its fight is below 0 lives.
    bool guarded;
    // Fixed times, or none for the level's `rest`.
    std::optional<float> rest;
    std::optional<float> vanish;
    std::optional<float> reappear;
    // "idle" queued after "hienra".
    bool idleAfterAppearing;
};

inline constexpr std::array<TransformationRow, 6> kTransformationKinds = {{
    {TransformVariant::Classic, "idle", 0, 0, true, 4.f, 2.f, 2.f, false},
    {TransformVariant::Aimed, "idle", 1, 1, true, std::nullopt, std::nullopt, 1.f, false},
    {TransformVariant::TwoSided, "idle", 0, 0, false, std::nullopt, std::nullopt, 2.f, false},
    {TransformVariant::SequenceAimed, "idle", 0, 0, true, std::nullopt, std::nullopt, 2.f, false},
    {TransformVariant::Middle, "hienra", 1, 1, false, std::nullopt, std::nullopt, std::nullopt,
     false},
    {TransformVariant::Laser, "idle", 0, 0, true, std::nullopt, std::nullopt, 2.f, true},
}};

constexpr const TransformationRow& RowOf(TransformVariant v) {
    return kTransformationKinds[static_cast<size_t>(v)];
}
static_assert(kTransformationKinds.size() == kTransformVariantNames.size(), "one row per variant");
