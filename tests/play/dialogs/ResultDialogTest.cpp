/*
 * Checks the result dialog's score count, stars and headline, and the button that leads on to the
 * next level. ResultWorld builds the dialog with bare labels and animators in place of the full
 * scene template; Show sets the outcome and opens it, and the tests step the engine and watch
 * which values and animator states appear. The score counts up first and its animation follows,
 * while the stars start after a delay of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "play/dialogs/DialogWorld.h"
#include "play/dialogs/NextLevelButton.h"
#include "play/dialogs/ResultStars.h"
#include "play/dialogs/StatePulse.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiText.h"

namespace {

// The result dialog with its score label, score animator and star animator on children, as
// the scene's template has them.
struct ResultWorld : DialogWorld {
    // These stay null until the builder registered below has run. They point at objects the scene
    // owns, so they are good only while that dialog exists.
    UiText* label = nullptr;
    Animator* scoreAnim = nullptr;
    Animator* starsAnim = nullptr;
    Object* complete = nullptr;
    Object* fail = nullptr;

    ResultWorld() : DialogWorld({DialogSlot::Result}) {
        // The builder captures `this` to hand the created parts back to the world, so a test can
        // look at the same label and animators the dialog writes to.
        dialogs->Register(DialogSlot::Result,
                          {"Complete", [this](Object& o) {
                               auto& d = o.AddComponent<ResultDialog>();
                               Scene& s = o.GetScene();
                               label = &s.CreateObject("Score", &o).AddComponent<UiText>();
                               scoreAnim =
                                   &s.CreateObject("ScoreAnim", &o).AddComponent<Animator>();
                               StatePulse::AddStates(*scoreAnim, ResultDialog::kScoreTrigger, 0.4f);
                               starsAnim = &s.CreateObject("Stars", &o).AddComponent<Animator>();
                               ResultStars::AddStates(*starsAnim);
                               complete = &s.CreateObject("Complete", &o);
                               fail = &s.CreateObject("Fail", &o);
                               d.scoreText = label;
                               d.scoreAnim = scoreAnim;
                               d.starsAnim = starsAnim;
                               d.complete = complete;
                               d.fail = fail;
                           }});
    }

    // The outcome is written before the dialog is shown, so the count, stars and headline start
    // from the right values.
    ResultDialog& Show(int score, int stars, bool win) {
        auto* d = static_cast<ResultDialog*>(dialogs->GetDialog(DialogSlot::Result));
        d->score = score;
        d->numStars = stars;
        d->isWin = win;
        dialogs->ShowDialog(d, DialogShow::ReplaceCurrent);
        return *d;
    }

    // True once the score's animator has entered the state that follows the count, which the tests
    // take as the end of counting.
    bool Animated() const { return scoreAnim->IsInState(StatePulse::kDefaultState); }

    // Every value the label shows, in order, up to the step that plays "animate".
    std::vector<int> CountUntilAnimated(int maxSteps = 1000) {
        std::vector<int> shown;
        // The state is tested before each step, so the value shown in the very step that triggers
        // the animation is still recorded. Repeated values are dropped, which hides the starting
        // delay and leaves one entry per change. If the limit runs out the list is cut short, so
        // callers assert Animated() afterwards.
        for (int i = 0; i < maxSteps && !Animated(); ++i) {
            engine.Step();
            int v = std::stoi(label->text);
            if (shown.empty() || shown.back() != v) shown.push_back(v);
        }
        return shown;
    }
};

TEST(CompleteDialogCount, ScoreOf1040CountsInTwentiesThenAnimates) {
    ResultWorld w;
    w.Show(1040, 3, true);
    std::vector<int> shown = w.CountUntilAnimated();
    ASSERT_TRUE(w.Animated());
    std::vector<int> expected{0};
    for (int v = 20; v <= 1040; v += 20)
        expected.push_back(v);
    EXPECT_EQ(shown, expected);  // 52 steps of 20 after the starting 0
}

TEST(CompleteDialogCount, EveryScoreEndsOnItselfThenAnimates) {
    // The scores sit around the 52 steps of the count and include ones it doesn't divide. For 1000
    // the step is 19, and 52 of those make 988, so the count must still finish on 1000 and not
    // stop short or run past it.
    for (int score : {0, 1, 7, 51, 52, 53, 1000, 98765}) {
        SCOPED_TRACE(score);
        ResultWorld w;
        w.Show(score, 0, false);
        // The limit is far above what any of these scores needs, so reaching it means the count
        // never ended.
        std::vector<int> shown = w.CountUntilAnimated(20000);
        ASSERT_TRUE(w.Animated());
        EXPECT_EQ(shown.back(), score);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    }
}

TEST(CompleteDialogCount, ZeroAnimatesAsSoonAsTheCountStarts) {
    ResultWorld w;
    w.Show(0, 0, true);
    // Looks 0.05 s before and after the count delay: even with nothing to count, the animation
    // must not start early.
    w.RunFor(ResultDialog::kCountDelay - 0.05f);
    EXPECT_FALSE(w.Animated());
    w.RunFor(0.1f);
    EXPECT_TRUE(w.Animated());
    EXPECT_EQ(w.label->text, "0");
}

TEST(CompleteDialogCount, StepIsAFiftySecondOfTheScoreAndNeverZero) {
    struct Case {
        int score, step;
    };
    // The division drops the remainder: 104 / 52 is 2 but 103 / 52 is 1. Below 52 it would give 0
    // and the count would never move, so the step is held at 1 or more.
    for (Case c :
         {Case{1040, 20}, Case{51, 1}, Case{1, 1}, Case{0, 1}, Case{104, 2}, Case{103, 1}}) {
        EXPECT_EQ(ResultDialog::CountStep(c.score), c.step) << c.score;
    }
}

TEST(CompleteDialogStars, OnlyAWinAnimatesItsStars) {
    struct Case {
        bool win;
        int stars;
        const char* state;
        int earned;
    };
    // The row with a loss and 3 stars is the telling one: the star count alone must not start the
    // animation.
    const Case cases[] = {
        {true, 3, "Three", 3}, {true, 2, "Two", 2},    {true, 1, "One", 1},
        {true, 0, "Empty", 0}, {false, 3, "Empty", 0}, {false, 0, "Empty", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.win ? " win" : " loss"));
        ResultWorld w;
        w.Show(500, c.stars, c.win);
        w.RunFor(ResultDialog::kStarsDelay - 0.05f);
        EXPECT_TRUE(w.starsAnim->IsInState("Empty"));  // the stars wait for the panel
        w.RunFor(0.1f);
        EXPECT_EQ(w.starsAnim->CurrentState(), c.state);
        // The row is added only now and given just the animator, so its count has to agree with
        // the state the dialog left there: "Two" means 2 and "Empty" means 0.
        ResultStars& row = w.starsAnim->object().AddComponent<ResultStars>();
        row.anim = w.starsAnim;
        EXPECT_EQ(row.EarnedStars(), c.earned);
    }
}

TEST(CompleteDialogHeadline, ShowsTheHeadlineOfTheResult) {
    for (bool win : {true, false}) {
        ResultWorld w;
        w.Show(10, 1, win);
        w.engine.Step();
        EXPECT_EQ(w.complete->IsActiveSelf(), win);
        // Both objects are checked, so exactly one headline is up for either outcome.
        EXPECT_EQ(w.fail->IsActiveSelf(), !win);
    }
}

TEST(CompleteDialogHeadline, TheBackKeyDoesNotDismissTheResult) {
    ResultWorld w;
    ResultDialog& d = w.Show(10, 1, true);
    w.engine.Step();
    // Other dialogs close on this key, but the result has to stay until the player picks one of
    // its buttons.
    w.PressBack();
    EXPECT_TRUE(d.IsShowing());
}

TEST(NextLevelButton, SaysWhereItLeadsAndGoesThere) {
    // The fixture folder holds levels 1 and 2.
    struct Case {
        int current;
        const char* label;
        int sceneAfter;  // 0 is the level scene again, 1 the map
        int currentAfter;
    };
    // From level 1 the button names level 2, reloads the level scene and moves the progress to 2.
    // From level 2, the last in the folder, it shows the finish label, goes to the map and leaves
    // the progress at 2.
    for (Case c : {Case{1, "Level 2", 0, 2}, Case{2, NextLevelButton::kFinishLabel, 1, 2}}) {
        DialogWorld w;
        Progress::SetCurrentLevel(c.current);
        Object& o = w.scene().CreateObject("Next");
        o.AddComponent<UiButton>();
        auto& label = w.scene().CreateObject("Label", &o).AddComponent<UiText>();
        // A placeholder text, so the check below proves that the button wrote the label itself.
        label.SetText("Next");
        auto& next = o.AddComponent<NextLevelButton>();
        next.levelsDirectory = std::string(CHAINSHOT_FIXTURES_DIR) + "/levels/good";
        // The scene index alone can't show that a scene was loaded afresh. This reference empties
        // when the object's scene is torn down, which tells a real load from staying put.
        Ref<Object> marker = &w.scene().CreateObject("marker");
        w.engine.Step();
        // Read before the click, because the label belongs to the scene that the click replaces.
        EXPECT_EQ(label.text, c.label) << c.current;
        o.GetComponent<UiButton>()->Click();
        w.RunFor(1.5f);
        EXPECT_EQ(w.engine.SceneIndex(), c.sceneAfter) << c.current;
        EXPECT_FALSE(marker) << c.current << ": a new scene";
        EXPECT_EQ(Progress::GetCurrentLevel(), c.currentAfter) << c.current;
    }
}

}  // namespace
