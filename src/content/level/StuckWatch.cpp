/*
 * Tells whether a level has stopped getting anywhere, either because the field stays unsettled or
 * because no shot comes.
 */
#include "content/level/StuckWatch.h"

#include <algorithm>

#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "platform/Engine.h"
#include "play/BallShooter.h"
#include "play/MainController.h"

namespace {

bool BallInFlight() {
    BallShooter* shooter = BallShooter::instance;
    Sphere* ball = shooter ? shooter->flyingBall.Get() : nullptr;
    return ball && ball->status == Sphere::Status::Flying;
}

}  // namespace

// Call it once per step, as each call adds a frame to the unsettled run or resets it. The shot
// limit applies only while playing.
bool StuckWatch::Stuck(const MainController& level) {
    unsettledFrames_ = (!GameState::IsNormal() && !BallInFlight()) ? unsettledFrames_ + 1 : 0;
    if (unsettledFrames_ > GameTime::StepsFor(kUnsettledSeconds)) return true;
    if (!expectsShots_ || level.status != MainController::Status::Playing) return false;
    // Counted from the start until the first shot.
    const double lastShot = std::max(level.lastShootTime, 0.0);
    return engine_.Time() - lastShot > noShotSeconds_;
}
