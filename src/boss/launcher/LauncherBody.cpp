/*
 * Blocks and slows the launcher when it is struck, and undoes each effect later. Struck applies
 * the effects at once and queues a closure for each one through After; Update counts the queue
 * down in steps of play and runs what has fallen due. The trigger and direct callers both go
 * through Struck.
 */
#include "boss/launcher/LauncherBody.h"

#include <string>

#include "boss/gadget/PlaySteps.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/Launcher.h"
#include "shell/core/RunState.h"
#include "shell/sound/Sound.h"

const LauncherBody::Hit* LauncherBody::HitOf(std::string_view tag) {
    for (const Hit& hit : kHits) {
        if (tag == hit.tag) return &hit;
    }
    return nullptr;
}

void LauncherBody::Start() {
    Launcher* shooter = launcher.Get();
    if (!shooter) return;
    shooter->canShoot = false;
    normalShotSpeed = shooter->flightSpeedFactor;
    // The launcher is looked up again when the closure runs, since the reference may be empty by
    // then.
    After(kStartBlock, [this] {
        if (Launcher* s = launcher.Get()) s->canShoot = true;
    });
}

void LauncherBody::OnTriggerEnter(Object& other) {
    Struck(other.tag);
}

void LauncherBody::Struck(std::string_view tag) {
    const Hit* hit = HitOf(tag);
    Launcher* shooter = launcher.Get();
    if (!hit || !shooter) return;
    shooter->canShoot = false;
    frozen_ = true;
    // Set, not multiplied, so repeated hits do not compound; the restore returns to the factor
    // saved in Start.
    if (hit->slows) shooter->flightSpeedFactor = kSlowFactor;
    if (SkeletonAnimation* skeleton = shooter->skeletonAnimation.Get()) {
        const std::string grade = std::to_string(RunState::Of(engine()).cannonGrade);
        skeleton->SetAnimation(1, "dongbang" + grade, false);
        skeleton->AddAnimation(1, "idle" + grade, true);
    }
    if (Sound* player = Sound::Of(engine()))
        player->Play(Sound::Effect::CannonHit, Sound::kGameVolume);
    // A 4-second block struck at 0 s and a 1-second one struck at 1 s free the launcher at 2 s.
    After(hit->blockedFor, [this] { AllowShots(); });
    if (hit->slows) {
        After(kSlowTime, [this] {
            if (Launcher* s = launcher.Get()) s->flightSpeedFactor = normalShotSpeed;
        });
    }
}

void LauncherBody::AllowShots() {
    frozen_ = false;
    if (Launcher* s = launcher.Get()) s->canShoot = true;
}

void LauncherBody::After(float seconds, std::function<void()> apply) {
    restores_.push_back({GameTime::StepsFor(seconds), std::move(apply)});
}

void LauncherBody::Update() {
    if (!PlaySteps::Running(scene())) return;
    // Due restores run in the order they were made; one may add none while they run.
    std::vector<std::function<void()>> due;
    // Closures are moved out before any of them runs, so the list is not being walked while they
    // act.
    for (Restore& r : restores_) {
        if (--r.stepsLeft <= 0) due.push_back(std::move(r.apply));
    }
    // The same test as above, so exactly the entries whose closures were moved out are dropped.
    std::erase_if(restores_, [](const Restore& r) { return r.stepsLeft <= 0; });
    for (auto& apply : due) {
        apply();
    }
}
