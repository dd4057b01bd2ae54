#include "tools/runners/StuckWatch.h"

#include <algorithm>

#include "chain/balls/Sphere.h"
#include "chain/level/GameState.h"
#include "platform/Engine.h"
#include "play/launcher/BallShooter.h"
#include "play/level/MainController.h"

namespace {

bool BallInFlight() {
    BallShooter* shooter = BallShooter::instance;
    Sphere* ball = shooter ? shooter->flyingBall.Get() : nullptr;
    return ball && ball->status == Sphere::Status::Flying;
}

}  // namespace

bool StuckWatch::Stuck(const MainController& level) {
    unsettledFrames_ = (!GameState::IsNormal() && !BallInFlight()) ? unsettledFrames_ + 1 : 0;
    if (unsettledFrames_ > GameTime::StepsFor(kUnsettledSeconds)) return true;
    if (!expectsShots_ || level.status != MainController::Status::Playing) return false;
    // Counted from the start until the first shot.
    const double lastShot = std::max(level.lastShootTime, 0.0);
    return engine_.Time() - lastShot > noShotSeconds_;
}
