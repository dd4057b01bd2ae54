/*
 * Fills the result dialog from values that must be in place before Start. Start shows the fixed
 * parts at once and launches two routines side by side: the score count after 0.4 seconds and, on
 * a win, the stars after 0.7. Missing widgets are skipped one by one.
 */
#include "play/dialogs/ResultDialog.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "shell/core/RunState.h"
#include "shell/ui/UiText.h"

int ResultDialog::CountStep(int score) {
    // Integer division: 1000 gives 19, while 30 gives 0 and is raised to 1, without which the
    // count would never end.
    return std::max(1, score / kCountSteps);
}

void ResultDialog::Start() {
    Dialog::Start();
    if (isWin) StartRoutine(AnimateStars());
    ShowScore(0);
    StartRoutine(CountUp());
    if (complete) complete->SetActive(isWin);
    if (fail) fail->SetActive(!isWin);
    ShowBestAndReward();
    const ServiceHooks& hooks = RunState::Of(engine()).hooks;
    if (hooks.showBigBanner) hooks.showBigBanner();
}

Routine ResultDialog::AnimateStars() {
    co_await Wait(kStarsDelay);
    if (numStars < 1 || !starsAnim) co_return;
    // Counts above 3 use the last trigger, and the check above keeps the index from going below 0.
    starsAnim->SetTrigger(kStarTriggers[std::min(numStars, 3) - 1]);
}

Routine ResultDialog::CountUp() {
    co_await Wait(kCountDelay);
    int step = CountStep(score);
    int shown = 0;
    while (shown < score) {
        // The cap makes the last step land exactly: for 1000, 52 steps of 19 reach 988 and the
        // next stops at 1000.
        shown = std::min(shown + step, score);
        ShowScore(shown);
        co_await Wait(kCountInterval);
    }
    if (scoreAnim) scoreAnim->SetTrigger(kScoreTrigger);
}

void ResultDialog::ShowScore(int value) {
    if (scoreText) scoreText->SetText(std::to_string(value));
}

void ResultDialog::ShowBestAndReward() {
    if (best) best->SetActive(bestScore > 0);
    if (bestCaption) bestCaption->SetText(newBest ? kNewBestCaption : kBestCaption);
    if (bestText) bestText->SetText(std::to_string(bestScore));
    if (reward) reward->SetActive(rubies > 0);
    if (rewardText) rewardText->SetText("+" + std::to_string(rubies));
}
