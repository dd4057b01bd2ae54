/*
 * Plays the grade's unfolding animation with the launcher's parts hidden, then counts steps of
 * play until it can show them and queue the idle loop.
 */
#include "boss/launcher/LauncherEntrance.h"

#include <string>

#include "boss/gadget/PlaySteps.h"
#include "boss/launcher/LauncherSkin.h"
#include "platform/GameTime.h"
#include "platform/SkeletonAnimation.h"
#include "shell/core/RunState.h"

void LauncherEntrance::Start() {
    if (LauncherSkin* s = skin.Get()) s->partsShown = false;
    if (SkeletonAnimation* b = body.Get()) {
        b->SetAnimation(1, "begin" + std::to_string(RunState::Of(engine()).cannonGrade), false);
    }
    stepsLeft_ = GameTime::StepsFor(kUnfoldTime);
}

void LauncherEntrance::Update() {
    // The count comes last in the test, so paused steps do not use up the unfolding time.
    if (done_ || !PlaySteps::Running(scene()) || --stepsLeft_ > 0) return;
    done_ = true;
    if (LauncherSkin* s = skin.Get()) s->partsShown = true;
    if (SkeletonAnimation* b = body.Get()) {
        b->AddAnimation(1, "idle" + std::to_string(RunState::Of(engine()).cannonGrade), true);
    }
}
