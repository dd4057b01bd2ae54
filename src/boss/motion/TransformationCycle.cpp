/*
 * Drives a boss through visits: at each point it fires its shots, vanishes, moves while away and
 * reappears. Start poses the body and launches Cycle, the routine that owns the order of steps;
 * the variant's row gives its tracks and times, and the switch inside Cycle gives its way of
 * firing. `away_` and the body's hittable state change together through SetAway. Waits run on the
 * battle clock, and without one the cycle is not started.
 */
#include "boss/motion/TransformationCycle.h"

#include "boss/battle/BattleClock.h"
#include "boss/body/BossBody.h"
#include "boss/body/BossRig.h"
#include "boss/fight/BossFight.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "shell/sound/Sound.h"

namespace {
// Vanishing and appearing play on this track in the cycle, as do the shots of every variant but
// Classic.
constexpr int kTrack = 1;

void Play(Engine& engine, Sound::Effect kind) {
    if (Sound* sound = Sound::Of(engine)) sound->Play(kind, Sound::kGameVolume);
}
}  // namespace

void TransformationCycle::Start() {
    object().SetPosition(start);
    if (auto* body = object().GetComponent<SkeletonAnimation>()) {
        // The string_view compares the text; comparing the two pointers would not.
        const bool appears = std::string_view(Row().startAnimation) == "hienra";
        body->SetAnimation(Row().startTrack, Row().startAnimation, !appears);
        if (appears) body->AddAnimation(Row().startTrack, "idle", true);
    }
    // The start is the first visit, so the first reappearance is at the point after it; from A in
    // A, B, C that is B.
    heading = waypoints.Next(start).value_or(start);
    if (BattleClock* clock = BattleClock::Of(scene())) {
        StartRoutine(Cycle(Ref<BattleClock>(*clock)));
    }
}

void TransformationCycle::Shoot(const char* animation, int track) {
    if (auto* body = object().GetComponent<SkeletonAnimation>()) {
        body->SetAnimation(track, animation, false);
        // A shot on track 0 needs no queued idle: only Classic fires there, and the cycle sets
        // "idle" on that same track once the shot is out.
        if (track == kTrack) body->AddAnimation(track, "idle", true);
    }
}

void TransformationCycle::Fire(MotionShot which, Vec3 offset, float lifetime) {
    if (fire) fire(which, object().Position() + offset, lifetime);
}

bool TransformationCycle::FightIsOver() const {
    const BossFight* fight = object().GetComponent<BossFight>();
    // A fight at 0 lives still goes on; it is over from -1 down. A body without a BossFight is not
    // over either.
    return fight && fight->lives < 0;
}

void TransformationCycle::SetAway(bool away) {
    away_ = away;
    if (auto* body = object().GetComponent<BossBody>()) body->SetHittable(!away);
}

Routine TransformationCycle::Cycle(Ref<BattleClock> clock) {
    auto* body = object().GetComponent<SkeletonAnimation>();
    const TransformationRow& row = Row();
    // Classic rests its fixed 4 seconds before each shot; the other rows leave this empty and take
    // the level's `rest`.
    const float restTime = row.rest.value_or(rest);
    for (;;) {
        // Checked only between visits, so a fight that ends during one still plays its remaining
        // shots, the vanish and the reappearance before the body is put away for good.
        if (row.guarded && FightIsOver()) {
            Vec3 p = object().Position();
            object().SetPosition({p.x, p.y, kBehindTheField});
            if (auto* rig = object().GetComponent<BossRig>()) rig->hidden = true;
            SetAway(true);
            co_return;
        }
        // The count is tested before each shot, so a `shotsPerVisit` of 0 goes straight to the
        // vanish.
        while (shotsThisVisit < shotsPerVisit) {
            if (body) body->SetAnimation(row.idleTrack, "idle", true);
            co_await BattleWait(clock, restTime);
            // Left of the launcher it fires to its left; level with it, or right of it, the
            // other way.
            const bool left = object().Position().x < launcher.x;
            switch (variant) {
                case TransformVariant::Classic:
                    // The animation and sound lead the shot by the wait below, which has to match
                    // the moment the pose lets go.
                    Shoot("shoot", 0);
                    Play(engine(), Sound::Effect::LauncherHit);
                    co_await BattleWait(clock, 0.6f);
                    ++shotsThisVisit;
                    Fire(MotionShot::Shot, {-0.5f, 0.5f, -5}, 0);
                    break;
                case TransformVariant::Aimed:
                    ++shotsThisVisit;
                    Play(engine(), Sound::Effect::TransformingBossFires);
                    Shoot(left ? "shoott" : "shootp", kTrack);
                    co_await BattleWait(clock, 0.5f);
                    Fire(MotionShot::Shot, {left ? 0.5f : -0.5f, 0, 0}, kShotLifetime);
                    break;
                case TransformVariant::TwoSided:
                case TransformVariant::SequenceAimed: {
                    // These two share timing, offsets and animations; only the sound and the
                    // projectile template differ.
                    const bool two = variant == TransformVariant::TwoSided;
                    ++shotsThisVisit;
                    Play(engine(),
                         two ? Sound::Effect::BossBurst : Sound::Effect::TransformingBossFires);
                    Shoot(left ? "shoott" : "shootp", kTrack);
                    co_await BattleWait(clock, 0.5f);
                    if (left) {
                        Fire(two ? MotionShot::LeftShot : MotionShot::Shot, {-0.6f, -0.3f, -5},
                             kShotLifetime);
                    } else {
                        Fire(two ? MotionShot::RightShot : MotionShot::Shot, {0.5f, -0.3f, -3},
                             kShotLifetime);
                    }
                    break;
                }
                case TransformVariant::Middle:
                    Shoot("shoot", kTrack);
                    Play(engine(), Sound::Effect::LauncherHit);
                    co_await BattleWait(clock, 0.4f);
                    ++shotsThisVisit;
                    Fire(MotionShot::Shot, {-0.1f, -0.65f, 0}, 0);
                    break;
                case TransformVariant::Laser:
                    ++shotsThisVisit;
                    // The beam comes 0.3 + 1.2 + 1 + 0.3 = 2.8 seconds after the rest, with
                    // "caution" looping for the 1 second before "shoot" as the warning.
                    co_await BattleWait(clock, 0.3f);
                    co_await BattleWait(clock, 1.2f);
                    if (body) body->SetAnimation(kTrack, "caution", true);
                    co_await BattleWait(clock, 1);
                    if (body) body->SetAnimation(kTrack, "shoot", false);
                    co_await BattleWait(clock, 0.3f);
                    // The beam has a 3 second lifetime, longer than the 0.5 second wait after it,
                    // so it can outlast this step. The shot is given 0, which sets no time limit.
                    Fire(MotionShot::LaserBeam, {0, 1, -2}, kBeamLifetime);
                    Fire(MotionShot::LaserShot, {0, 1.1f, -2}, 0);
                    Play(engine(), Sound::Effect::BossBurst);
                    co_await BattleWait(clock, 0.5f);
                    break;
            }
            ++shotsFired;
            if (body) body->SetAnimation(row.idleTrack, "idle", true);
        }
        if (body) body->SetAnimation(kTrack, "bienmat", false);
        // Set as the vanish begins, not when it ends, so the body cannot be hit while it fades.
        SetAway(true);
        // The fallback is the level's `rest`, not `restTime`: Classic is gone for 2 seconds here
        // although it rests 4 between shots.
        co_await BattleWait(clock, row.vanish.value_or(rest));
        // It appears at the point after the one it left, then heads for the one after that,
        // so it goes round every waypoint (turning twice before the first visit would skip B,
        // and with two points never move at all).
        object().SetPosition(heading);
        heading = waypoints.Next(heading).value_or(heading);
        if (body) {
            body->SetAnimation(kTrack, "hienra", false);
            if (row.idleAfterAppearing) body->AddAnimation(kTrack, "idle", true);
        }
        co_await BattleWait(clock, row.reappear.value_or(rest));
        // The body can be hit again only after the reappearing wait; for Classic that makes 2 + 2
        // = 4 seconds away.
        SetAway(false);
        // Without this reset the shot loop would be skipped and the boss would vanish again at
        // once.
        shotsThisVisit = 0;
    }
}
