// SphereController: the bomb blast, the fire sweep, and the pause and backward effects that
// act on every path.
#include <algorithm>
#include <vector>

#include "chain/SphereController.h"
#include "chain/balls/Sphere.h"
#include "chain/level/Const.h"
#include "chain/level/GameState.h"
#include "chain/special/KindChange.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "shell/core/CUtils.h"
#include "shell/core/Timer.h"
#include "shell/sound/Sound.h"

namespace {

using Kind = SphereKind;

constexpr int kBombRadius = 2;
// Hidden and black balls in a blast take one of the first four colours.
constexpr int kBombColours = 4;
// Far enough to reach the whole segment; the walk stops at stones and pushers anyway.
constexpr int kFireRadius = 120;

void Play(Sound::Others effect) {
    if (Sound::instance) Sound::instance->Play(effect, Sound::kGameVolume);
}

float GameNow() {
    return static_cast<float>(Engine::Instance().Time());
}

// Every path of the level, in path order.
std::vector<SphereController*> AllPaths(const SphereController& any) {
    std::vector<SphereController*> paths = any.scene().FindComponents<SphereController>();
    std::stable_sort(
        paths.begin(), paths.end(),
        [](const SphereController* a, const SphereController* b) { return a->index < b->index; });
    return paths;
}

void EndBackwardEffectAfter(float seconds) {
    SphereController* owner = SphereController::instance.Get();
    GameState::BeginBackwarding();
    if (!owner) {
        // No path to roll back: the state must not stay on and hold the waves.
        GameState::EndBackwarding();
        return;
    }
    Timer::Schedule(*owner, seconds, [owner] {
        for (SphereController* path : AllPaths(*owner)) {
            path->EndBackwarding();
        }
        GameState::EndBackwarding();
    });
}

}  // namespace

void SphereController::OnBombTouchSphere(Sphere& sphere) {
    std::vector<Ref<Sphere>> marked;
    for (Sphere* g : sphere.GetAroundSpheres(kBombRadius)) {
        if (g->type == Kind::Ghost || g->type == Kind::Stone) continue;
        g->willExplode = true;
        if (g->type == Kind::Hidden || g->type == Kind::Black) {
            g->x = CUtils::Rng().Range(0, kBombColours);
            KindChange::ToColor(*g, g->x);
        }
        marked.emplace_back(g);
    }
    Ref<Sphere> touched = &sphere;
    Timer::Schedule(*this, 0, [this, touched, marked] {
        GameState::EndFlying();
        // The blast starts at the touched ball; a ghost or stone there is not part of it, so
        // it starts at the nearest marked ball instead.
        Sphere* start = touched.Get();
        if (!start || !start->willExplode) {
            start = nullptr;
            for (const Ref<Sphere>& r : marked) {
                Sphere* b = r.Get();
                if (b && b->willExplode && b->status == Sphere::Status::Moving) {
                    start = b;
                    break;
                }
            }
        }
        if (start && start->status == Sphere::Status::Moving) OnListSpheresChanged(*start, 1);
        // Marks the blast did not use (beyond a ghost) would make a later group of unlike
        // balls, so they go.
        for (const Ref<Sphere>& r : marked) {
            Sphere* b = r.Get();
            if (b && b->status != Sphere::Status::Exploding) b->willExplode = false;
        }
    });
}

void SphereController::OnFireTouchSphere(Sphere& sphere) {
    const Kind kind = sphere.type;
    for (Sphere* g : sphere.GetAroundSpheres(kFireRadius)) {
        if (g->type == Kind::Ghost || g->type != kind) continue;
        if (g->iceLayer == 0) {
            g->MyDestroy();
        } else {
            g->BreakIce();
        }
        Timer::Schedule(*this, 0, [this] {
            GameState::EndFlying();
            ArrangeSpheres(true);
        });
    }
}

void SphereController::Pause() {
    SphereController* owner = instance.Get();
    if (!owner) return;
    isPausing = true;
    endPausedTime = GameNow() + Const::PAUSE_TIME;
    // A second pause taken during the first moves the end on; only the task of the latest
    // pause finds the end reached, so neither pause is cut short.
    Timer::Schedule(*owner, Const::PAUSE_TIME, [] {
        // Half a step of slack: both times are whole steps, rounded to float.
        if (GameNow() >= endPausedTime - Engine::kDeltaTime / 2) isPausing = false;
    });
    Play(Sound::Others::Pause);
}

void SphereController::Backward() {
    isPausing = false;
    EndBackwardEffectAfter(Const::BACKWARD_TIME);
    Play(Sound::Others::MoveBack);
}

void SphereController::BackwardAds() {
    EndBackwardEffectAfter(Const::BACKWARD_TIME_ADS);
    Play(Sound::Others::MoveBack);
}

void SphereController::EndBackwarding() {
    for (const Ref<Sphere>& r : spheres) {
        Sphere* b = r.Get();
        if (!b || !b->isBackwarding) continue;
        if (b->isHeader()) {
            b->EndBackwarding();
        } else {
            // It joined another part on the way back and no longer leads; a stale mark would
            // restart it when it next heads a part.
            b->isBackwarding = false;
        }
    }
}
