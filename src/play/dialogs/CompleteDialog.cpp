/*
 * Fills in the result dialog: the win or fail part, best score and reward appear at once, while
 * two routines run the stars and the score count side by side after their own delays.
 */
#include "play/dialogs/CompleteDialog.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "shell/ui/UiText.h"

// A score below kCountSteps divides to 0; raising that to 1 keeps the loop in CountUp from running
// forever.
int CompleteDialog::CountStep(int score) {
    return std::max(1, score / kCountSteps);
}

void CompleteDialog::Start() {
    Dialog::Start();
    if (isWin) StartRoutine(AnimateStars());
    ShowScore(0);
    StartRoutine(CountUp());
    if (complete) complete->SetActive(isWin);
    if (fail) fail->SetActive(!isWin);
    ShowBestAndReward();
    if (showBannerBig) showBannerBig();
}

Routine CompleteDialog::AnimateStars() {
    co_await Wait(kStarsDelay);
    if (numStars < 1 || !starsAnim) co_return;
    // Stars above 3 use the last trigger: 5 becomes 3, index 2. The test above keeps 0 from giving
    // index -1.
    starsAnim->SetTrigger(kStarTriggers[std::min(numStars, 3) - 1]);
}

Routine CompleteDialog::CountUp() {
    co_await Wait(kCountDelay);
    int step = CountStep(score);
    int shown = 0;
    while (shown < score) {
        // Capped so a remainder cannot overshoot: score 10 with step 3 shows 3, 6, 9, 10.
        shown = std::min(shown + step, score);
        ShowScore(shown);
        co_await Wait(kCountInterval);
    }
    if (scoreAnim) scoreAnim->SetTrigger(kScoreTrigger);
}

void CompleteDialog::ShowScore(int value) {
    if (scoreText) scoreText->SetText(std::to_string(value));
}

void CompleteDialog::ShowBestAndReward() {
    if (best) best->SetActive(bestScore > 0);
    if (bestCaption) bestCaption->SetText(newBest ? kNewBestCaption : kBestCaption);
    if (bestText) bestText->SetText(std::to_string(bestScore));
    if (reward) reward->SetActive(rubies > 0);
    if (rewardText) rewardText->SetText("+" + std::to_string(rubies));
}
