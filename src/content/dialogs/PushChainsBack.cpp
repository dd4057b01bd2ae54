#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "content/dialogs/LevelDialogs.h"
#include "play/MainController.h"
#include "shell/Sound.h"
#include "shell/Timer.h"

namespace LevelDialogs {

namespace {
// How long a bought continue rolls the chains back.
constexpr float kPushBackSeconds = 5.0f;

// Heads rolling back take up their speed and direction again.
void ResumeHeads(SphereController& path) {
    for (const Ref<Sphere>& ref : path.spheres) {
        Sphere* ball = ref.Get();
        if (!ball || !ball->isBackwarding) continue;
        ball->isBackwarding = false;
        ball->SetSpeed(ball->speedBeforeBackwarding);
        ball->SetDirection(1);
    }
}
}  // namespace

void PushChainsBack() {
    MainController* level = MainController::instance;
    if (!level) return;
    // While the state lasts, every head at its normal speed rolls back at its next step.
    GameState::BeginBackwarding();
    // Owned by the level, so the push-back ends with the level scene.
    Timer::Schedule(*level, kPushBackSeconds, [level] {
        for (const Ref<SphereController>& path : level->sphereControllers) {
            if (path) ResumeHeads(*path);
        }
        GameState::EndBackwarding();
    });
    level->status = MainController::Status::Playing;
    if (Sound::instance) Sound::instance->Play(Sound::Others::MoveBack, Sound::kGameVolume);
}

}  // namespace LevelDialogs
