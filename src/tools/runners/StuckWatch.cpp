/*
 * Decides after each step whether a level has stalled, from a run of consecutive unsettled steps
 * and the game time since the last shot.
 */
#include "tools/runners/StuckWatch.h"

#include <algorithm>

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "play/launcher/Launcher.h"
#include "play/level/LevelPlay.h"

namespace {

bool BallInFlight(const Scene& scene) {
    Launcher* shooter = Launcher::In(scene);
    Ball* ball = shooter ? shooter->flyingBall.Get() : nullptr;
    return ball && ball->status == Ball::Status::Flying;
}

}  // namespace

bool StuckWatch::Stuck(const LevelPlay& level) {
    // One calm step or a ball in flight restarts the count, so only an unbroken stretch longer
    // than kUnsettledSeconds trips it.
    unsettledFrames_ =
        (!LevelScope::Ensure(level.scene()).play.IsCalm() && !BallInFlight(level.scene()))
            ? unsettledFrames_ + 1
            : 0;
    if (unsettledFrames_ > GameTime::StepsFor(kUnsettledSeconds)) return true;
    if (!expectsShots_ || level.status != LevelPlay::Status::Playing) return false;
    // Counted from the start until the first shot.
    const double lastShot = std::max(level.lastShootTime, 0.0);
    return engine_.Time() - lastShot > noShotSeconds_;
}
