#pragma once
#include "platform/Ref.h"
#include "shell/dialogs/Dialog.h"

class Animator;
class Object;
class Routine;
class UiText;

// The level result, shown once when the level ends: the headline of a win or a loss, the
// stars earned (a win only), the score counting up from 0, the level's best score and the
// rubies the win paid. The level controller sets the values before showing it.
class ResultDialog : public Dialog {
public:
    static constexpr float kStarsDelay = 0.7f;
    static constexpr float kCountDelay = 0.4f;
    static constexpr float kCountInterval = 0.03f;
    static constexpr int kCountSteps = 52;
    // Star triggers by count, and the score's trigger once the count is done.
    static constexpr const char* kStarTriggers[] = {"one", "two", "three"};
    static constexpr const char* kScoreTrigger = "animate";
    static constexpr const char* kBestCaption = "BEST";
    static constexpr const char* kNewBestCaption = "NEW BEST!";

    // On child objects: the dialog's own show/hide animator sits on its root.
    Ref<Animator> starsAnim;  // triggers "one", "two", "three"
    Ref<Animator> scoreAnim;  // trigger "animate" once the count has reached the score
    Ref<UiText> scoreText;
    Ref<Object> complete;
    Ref<Object> fail;
    // The best score, under a caption that cheers a new one; hidden while there is none.
    Ref<Object> best;
    Ref<UiText> bestCaption;
    Ref<UiText> bestText;
    // The rubies paid, hidden when none.
    Ref<Object> reward;
    Ref<UiText> rewardText;

    int numStars = 0;
    int score = 0;
    bool isWin = false;
    int bestScore = 0;
    bool newBest = false;
    int rubies = 0;

    void Start() override;

    // What one count-up step adds: a 52nd of the score, at least 1 so small scores get there.
    static int CountStep(int score);

private:
    Routine AnimateStars();
    Routine CountUp();
    void ShowScore(int value);
    void ShowBestAndReward();
};
