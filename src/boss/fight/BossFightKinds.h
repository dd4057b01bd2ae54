/*
 * Holds the constant table that steers BossFight: RowOf turns a fight's kind into its row, and the
 * fight reads that row at each stage, from greeting through hits to death and hand-off. Kinds that
 * count contacts lose lives in TakeShot, while the others lose them in Update when a level counter
 * falls below the lives left. Changing state stays in BossFight, so fights of one kind share a
 * row.
 */
#pragma once
#include <array>
#include <optional>

#include "chain/level/BossSection.h"
#include "platform/Vec3.h"
#include "shell/sound/Sound.h"

// How each kind of fight counts hits, greets, reacts and dies: one row per kind.
struct BossFightRow {
    enum class Counting { Contact, ThunderContact, BlackGroups, BrokenIce };
    // How lives follow a counter that has fallen below them. With 5 lives and the counter at 2,
    // Jump goes to 2 in one frame with a single reaction, while OnePerFrame goes 4, 3, 2 and
    // reacts each time.
    enum class CatchUp { None, Jump, OnePerFrame };
    enum class Greeting { None, QueueIdle, HelloThenIdle, SoundOnly };
    enum class Death { None, DieLooping, DieOnce };
    enum class HandOff { Win, SequenceAfterDelay, SequenceAtOnce };
    using Effect = Sound::Effect;

    BossFightKind kind;
    Counting counting;
    CatchUp catchUp;
    Greeting greeting;
    // The hit sounds, in order; a counter hit plays only the first.
    Effect firstHitSound;
    std::optional<Effect> secondHitSound;
    Vec3 effectOffset;
    float effectSeconds;
    Death death;
    std::optional<Effect> deathSound;
    // Time from the start of the death to the hand-off. At zero BeginDeath hands off directly,
    // without holding the chains or scheduling anything.
    float handOffDelay;
    HandOff handOff;

    bool CountsContacts() const {
        return counting == Counting::Contact || counting == Counting::ThunderContact;
    }
};

inline const std::array<BossFightRow, 6>& BossFightKinds() {
    using R = BossFightRow;
    using S = Sound::Effect;
    static const std::array<BossFightRow, 6> kRows = {{
        {BossFightKind::Contact,
         R::Counting::Contact,
         R::CatchUp::None,
         R::Greeting::QueueIdle,
         S::BossHit,
         S::BatHit,
         {0, 0, -1},
         3,
         R::Death::DieLooping,
         S::BossDefeated,
         2,
         R::HandOff::Win},
        {BossFightKind::Thunder,
         R::Counting::ThunderContact,
         R::CatchUp::None,
         R::Greeting::QueueIdle,
         S::BossHit,
         S::SecondBossHit,
         {0, 0, -1},
         3,
         R::Death::DieOnce,
         std::nullopt,
         2,
         R::HandOff::Win},
        {BossFightKind::SequenceContact,
         R::Counting::Contact,
         R::CatchUp::None,
         R::Greeting::None,
         S::BossHit,
         S::SecondBossHit,
         {0, 0, -1},
         3,
         R::Death::DieLooping,
         std::nullopt,
         1,
         R::HandOff::SequenceAfterDelay},
        {BossFightKind::BlackGroups,
         R::Counting::BlackGroups,
         R::CatchUp::Jump,
         R::Greeting::HelloThenIdle,
         S::TransformingBossHit,
         std::nullopt,
         {0.5f, 0.5f, -1},
         2,
         R::Death::None,
         std::nullopt,
         0,
         R::HandOff::Win},
        {BossFightKind::BrokenIce,
         R::Counting::BrokenIce,
         R::CatchUp::Jump,
         R::Greeting::HelloThenIdle,
         S::TransformingBossHit,
         std::nullopt,
         {0.5f, 0.5f, -1},
         2,
         R::Death::None,
         std::nullopt,
         0,
         R::HandOff::Win},
        {BossFightKind::SequenceBlackGroups,
         R::Counting::BlackGroups,
         R::CatchUp::OnePerFrame,
         R::Greeting::SoundOnly,
         S::TransformingBossHit,
         std::nullopt,
         {0.5f, 0.5f, -1},
         2,
         R::Death::None,
         std::nullopt,
         0,
         R::HandOff::SequenceAtOnce},
    }};
    return kRows;
}

// Indexes by the enum's value and does not look at the row's own kind, so the rows must stand in
// the enum's order and a new kind needs its row at the matching place.
inline const BossFightRow& RowOf(BossFightKind kind) {
    return BossFightKinds()[static_cast<size_t>(kind)];
}
