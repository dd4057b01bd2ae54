/*
 * Runs a boss's gun as one endless coroutine. Start picks the loop from the firing kind, and the
 * loop then alternates waits on the battle clock, animations on the body's skeleton and calls to
 * Fire, which places shots relative to the gun. Shots that must be removed later are kept through
 * Ref, since they can vanish while the loop is suspended. The laser loop shares the saved patrol
 * speed with a scheduled callback that gives it back.
 */
#include "boss/firing/FiringRoutine.h"

#include "boss/battle/BattleClock.h"
#include "boss/firing/FiringKinds.h"
#include "boss/firing/LaserBeam.h"
#include "boss/firing/PatrolHold.h"
#include "boss/projectile/FireShot.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/TouchArea.h"

namespace {
constexpr int kShotTrack = 1;
}  // namespace

void FiringRoutine::Start() {
    clock_ = BattleClock::Of(scene());
    if (Object* body = Body()) skeleton_ = body->GetComponent<SkeletonAnimation>();
    // Wait and RemoveLater use the clock without checking it, so no loop may start when there is
    // none.
    if (!clock_) return;
    const FiringKind k = setup.kind;
    if (IsSingleShot(k)) {
        if (kSingleShotRows[static_cast<size_t>(k)].idleFirst && skeleton_) {
            skeleton_->SetAnimation(kShotTrack, "idle", true);
        }
        StartRoutine(SingleShotLoop());
    } else if (k == FiringKind::Aimed) {
        StartRoutine(AimedLoop());
    } else if (k == FiringKind::TwoSided) {
        StartRoutine(TwoSidedLoop());
    } else if (k == FiringKind::Burst) {
        if (skeleton_) skeleton_->SetAnimation(kShotTrack, "idle", true);
        StartRoutine(BurstLoop());
    } else {
        // Every remaining kind lands here, and LaserLoop finds its row by the distance from
        // LaserOnly. A new kind that is not a laser needs its own branch above.
        StartRoutine(LaserLoop());
    }
}

Routine FiringRoutine::SingleShotLoop() {
    const SingleShotRow& row = kSingleShotRows[static_cast<size_t>(setup.kind)];
    // A result below zero means no wait at all, which differs from a wait of zero seconds: the
    // callers skip the co_await only for the former.
    auto seconds = [this](SingleShotRow::Wait w, float fixed) {
        switch (w) {
            case SingleShotRow::Wait::Distance:
                return setup.distance;
            case SingleShotRow::Wait::UpToDistance:
                return engine().random().Range(0.f, setup.distance);
            case SingleShotRow::Wait::Fixed:
                return fixed;
            case SingleShotRow::Wait::None:
                break;
        }
        return -1.f;
    };
    while (true) {
        // The random wait is drawn anew on each pass. For withSliders at a distance of 4, a cycle
        // lasts between 4.4 and 8.4 seconds: 0 to 4 before, 0.4 to aim and 4 after.
        if (float w = seconds(row.before, row.beforeSeconds); w >= 0) co_await Wait(w);
        if (row.animates) Shoot("shoot");
        if (row.aim >= 0) co_await Wait(row.aim);
        Fire(*setup.shot, row.offset);
        if (row.sound) Play(Sound::Effect::LauncherHit);
        if (float w = seconds(row.after, row.afterSeconds); w >= 0) co_await Wait(w);
    }
}

Routine FiringRoutine::AimedLoop() {
    while (true) {
        // Level with the launcher counts as the right-hand side.
        const bool left = BodyLeftOfLauncher();
        Shoot(left ? "shoott" : "shootp");
        co_await Wait(0.5f);
        // The side was chosen before the half-second wait and is not looked at again, so the shot
        // matches the animation even if the boss has crossed the launcher meanwhile.
        Fire(*setup.shot, left ? Vec3(-0.6f, -0.3f, -5) : Vec3(0.5f, -0.3f, -5), kShotRemoval);
        Play(Sound::Effect::TransformingBossFires);
        co_await Wait(setup.distance);
    }
}

Routine FiringRoutine::TwoSidedLoop() {
    while (true) {
        if (BodyLeftOfLauncher()) {
            Shoot("shoott");
            co_await Wait(0.2f);
            // The left shot may be destroyed during the two-second wait, so it is held by
            // reference and not by pointer; RemoveLater accepts the null that results.
            Ref<Object> kept(Fire(*setup.leftShot, {-1, 0, 0}));
            co_await Wait(2);
            Shoot("shootp");
            Object* right = Fire(*setup.rightShot, {1, 0, 0});
            Play(Sound::Effect::BossBurst);
            // The five seconds start here and not at the firing, so the left shot lasts up to 7
            // seconds (2 + 5) and the right one up to 5.
            RemoveLater(kept.Get(), kShotRemoval);
            Play(Sound::Effect::BossBurst);
            RemoveLater(right, kShotRemoval);
        } else {
            // Right of the launcher, or level with it: one shot.
            co_await Wait(0.5f);
            Shoot("shoot");
            co_await Wait(0.5f);
            Fire(*setup.singleShot, {1, 0, 0}, kShotRemoval);
            Play(Sound::Effect::BossBurst);
        }
        co_await Wait(setup.distance);
    }
}

Routine FiringRoutine::BurstLoop() {
    while (true) {
        // The first burst starts after one distance. From then on, bursts are two distances plus
        // the three gaps apart.
        co_await Wait(setup.distance);
        Shoot("shoott");
        co_await Wait(setup.burstGaps[0]);
        Fire(setup.burstShots[0], {-1, 0, -3});
        co_await Wait(setup.burstGaps[1]);
        Shoot("shootp");
        Fire(setup.burstShots[1], {1, 0, -2});
        co_await Wait(setup.burstGaps[2]);
        Shoot("shoot");
        Fire(setup.burstShots[2], {0, 0, -2});
        Play(Sound::Effect::LauncherHit);
        // The next burst comes after a second wait of the distance.
        co_await Wait(setup.distance);
    }
}

Routine FiringRoutine::LaserLoop() {
    const LaserRow& row = LaserRowOf(setup.kind);
    while (true) {
        // With maxcount 2 the loop fires two volleys, then the laser, which resets the count. A
        // maxcount of 0 gives a laser on every pass. For LaserOnly at maxcount 2 and distance 3,
        // each volley pass takes 1.5 + 6 seconds, so the first caution comes at 15 seconds and the
        // beam at 16.3.
        if (volleysSinceLaser < setup.maxcount) {
            switch (setup.kind) {
                case FiringKind::LaserSideVolley: {
                    Shoot("shoott");
                    co_await Wait(0.3f);
                    Object* left = Fire(*setup.leftShot, {0.5f, 0, 0});
                    Play(Sound::Effect::BossSideShots);
                    Ref<Object> kept(left);
                    co_await Wait(1.2f);
                    Shoot("shootp");
                    Object* right = Fire(*setup.rightShot, {-0.5f, 0, 0});
                    Play(Sound::Effect::BossSideShots);
                    Play(Sound::Effect::BossBurst);
                    // Removal is counted from the right shot, 1.2 seconds after the left one, so
                    // the left shot can last 6.2 seconds.
                    RemoveLater(kept.Get(), kShotRemoval);
                    Play(Sound::Effect::BossBurst);
                    RemoveLater(right, kShotRemoval);
                    break;
                }
                case FiringKind::LaserTopVolley: {
                    Shoot("shoot");
                    co_await Wait(0.2f);
                    Ref<Object> kept(Fire(*setup.leftShot, {0, 2.5f, -2}));
                    co_await Wait(0.5f);
                    Shoot("shoot");
                    Object* right = Fire(*setup.rightShot, {0, 2.5f, -2});
                    Play(Sound::Effect::BossBurst);
                    RemoveLater(kept.Get(), kShotRemoval);
                    Play(Sound::Effect::BossBurst);
                    RemoveLater(right, kShotRemoval);
                    break;
                }
                case FiringKind::LaserWideVolley: {
                    Shoot("shoott");
                    co_await Wait(0.2f);
                    Fire(*setup.leftShot, {-1, 0, -1});
                    co_await Wait(0.8f);
                    Shoot("shootp");
                    // The left shot only ends by itself.
                    Fire(*setup.rightShot, {1, 0, -1}, kShotRemoval);
                    Play(Sound::Effect::BossBurst);
                    Play(Sound::Effect::BossBurst);
                    break;
                }
                default:
                    // The laser alone: a pause where the volley would be.
                    co_await Wait(0.3f);
                    co_await Wait(1.2f);
                    break;
            }
            ++volleysSinceLaser;
            co_await Wait(setup.distance);
            co_await Wait(setup.distance);
            continue;
        }
        // The boss stands still to fire the laser.
        if (PatrolHold* patrol = Patrol()) {
            // The speed must be read before it is set to 0, as the callback below has only this
            // copy to restore.
            savedPatrolSpeed = patrol->PatrolSpeed();
            patrol->SetPatrolSpeed(0);
        }
        if (skeleton_) skeleton_->SetAnimation(kShotTrack, "caution", true);
        if (setup.kind == FiringKind::LaserOnly) Play(Sound::Effect::Warning);
        co_await Wait(1);
        if (skeleton_) skeleton_->SetAnimation(kShotTrack, "shoot", false);
        co_await Wait(0.3f);
        const Vec3 p = object().Position();
        const TouchArea* area = TouchArea::In(scene());
        // With no touch area the gun's own position stands in for the launcher. A beam that starts
        // level with the gun in x and y then has no direction and is not drawn, but the laser shot
        // is still fired.
        const Vec3 launcher = area ? area->object().Position() : p;
        LaserBeam::Show(scene(), p + row.beamAt, launcher);
        Fire(*setup.laserShot, row.shotAt);
        Play(row.sound);
        volleysSinceLaser = 0;
        // The patrol is held for about 1.8 seconds in all: 1 of caution, 0.3 of aiming and this
        // 0.5. The restore has to come before the next hold, which would otherwise save 0 as the
        // speed; the six-second wait below leaves room for that.
        clock_->Schedule(*this, 0.5f, [this] {
            if (PatrolHold* patrol = Patrol()) patrol->SetPatrolSpeed(savedPatrolSpeed);
            if (skeleton_) skeleton_->AddAnimation(kShotTrack, "idle", true);
        });
        co_await Wait(6);
        co_await Wait(setup.distance);
    }
}

WaitUntil FiringRoutine::Wait(float seconds) const {
    return clock_->Wait(seconds);
}

Object* FiringRoutine::Fire(const ShotSpec& shot, Vec3 offset, float removeAfter) {
    Object* body = Body();
    // The gun's position is read at the moment of firing, so a shot starts from where a moving
    // boss is now, not from where it was when the animation began.
    Object& o = FireShot(shot, object().Position() + offset, body ? *body : object());
    if (removeAfter > 0) RemoveLater(&o, removeAfter);
    return &o;
}

void FiringRoutine::RemoveLater(Object* shot, float seconds) {
    if (!shot) return;
    Ref<Object> ref(shot);
    clock_->Schedule(*this, seconds, [this, ref] {
        // The shot may have hit something or ended by itself before its time is up, so both the
        // reference and the destroyed state are checked.
        if (Object* o = ref.Get(); o && !o->IsDestroyed()) scene().Destroy(*o);
    });
}

// Does nothing for a body without a skeleton; the loops keep their timing and still fire.
void FiringRoutine::Shoot(const char* animation) {
    SkeletonAnimation* body = skeleton_.Get();
    if (!body) return;
    body->SetAnimation(kShotTrack, animation, false);
    body->AddAnimation(kShotTrack, "idle", true);
}

void FiringRoutine::Play(Sound::Effect sound) const {
    if (Sound* player = Sound::Of(engine())) player->Play(sound, Sound::kGameVolume);
}

// Compares the body's x, not the gun's, so the gun's offset does not sway the choice of side.
// Without a touch area the answer is false, which the loops treat as the right-hand side.
bool FiringRoutine::BodyLeftOfLauncher() const {
    const Object* body = Body();
    const float x = body ? body->Position().x : object().Position().x;
    const TouchArea* area = TouchArea::In(scene());
    return area && x < area->object().Position().x;
}

// Falls back to the gun's own object when it has no parent, so the result is never null.
Object* FiringRoutine::Body() const {
    Object* parent = object().Parent();
    return parent ? parent : &object();
}

PatrolHold* FiringRoutine::Patrol() const {
    Object* body = Body();
    return body ? body->GetComponent<PatrolHold>() : nullptr;
}
