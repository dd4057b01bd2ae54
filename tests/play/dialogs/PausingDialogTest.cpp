/*
 * Checks that dialogs which freeze the field raise GameState::pauseGame only after their delay,
 * hold it while they or a dialog stacked on them are up, and drop it however they are left. The
 * same checks run on the pause and on the continue offer, opened through their DialogType and
 * handled as PausingDialog. Lambdas in tables supply the ways out, so a new exit is one more row.
 * The last test covers the pause's music and sound switches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/dialogs/DialogWorld.h"
#include "play/items/ShopDialog.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

namespace {

// One way of leaving a dialog. `leave` gets the base type so that both dialogs can share the
// helper below; a row that needs a method of the derived dialog casts down, and so must be used
// only with the DialogType that creates it.
struct Exit {
    const char* name;
    std::function<void(DialogWorld&, PausingDialog&)> leave;
};

void ExpectPausedAfterDelayThenFreedBy(DialogType type, const Exit& exit) {
    SCOPED_TRACE(exit.name);
    DialogWorld w;
    auto& dialog = w.Open<PausingDialog>(type);
    // Samples the flag 0.05 s before the delay ends and 0.05 s after it, which pins the moment
    // down to a tenth of a second.
    w.RunFor(PausingDialog::kPauseDelay - 0.05f);
    EXPECT_FALSE(GameState::pauseGame);  // the dialog is still coming in
    w.RunFor(0.1f);
    EXPECT_TRUE(GameState::pauseGame);
    exit.leave(w, dialog);
    EXPECT_FALSE(GameState::pauseGame);
    // The flag must drop at once on leaving, before any further frame. This second then shows that
    // no timer or closing animation raises it again.
    w.RunFor(1.0f);
    EXPECT_FALSE(GameState::pauseGame);
}

TEST(PauseDialogFlag, RaisedAfterHalfASecondAndClearedByEveryWayOut) {
    const Exit exits[] = {
        {"continue",
         [](DialogWorld&, PausingDialog& d) { static_cast<YesNoDialog&>(d).OnNoClick(); }},
        {"menu", [](DialogWorld&, PausingDialog& d) { d.OnYesClick(); }},
        {"replay", [](DialogWorld&, PausingDialog& d) { d.ReplayClick(); }},
        {"close", [](DialogWorld&, PausingDialog& d) { d.CloseDialog(); }},
        {"back key", [](DialogWorld& w, PausingDialog&) { w.PressBack(); }},
        {"replaced",
         [](DialogWorld& w, PausingDialog&) { w.Open<CompleteDialog>(DialogType::Complete); }},
    };
    // Each row gets a world of its own inside the helper, so one way out can't affect the next.
    for (const Exit& e : exits)
        ExpectPausedAfterDelayThenFreedBy(DialogType::Pause, e);
}

// The offer has no continue or menu button, so its rows differ from those of the pause; giving up
// is its own way out.
TEST(VideoBackFlag, RaisedAfterHalfASecondAndClearedByEveryWayOut) {
    const Exit exits[] = {
        {"replay", [](DialogWorld&, PausingDialog& d) { d.ReplayClick(); }},
        {"close", [](DialogWorld&, PausingDialog& d) { d.CloseDialog(); }},
        {"back key", [](DialogWorld& w, PausingDialog&) { w.PressBack(); }},
        {"give up", [](DialogWorld&, PausingDialog& d) { static_cast<VideoBack&>(d).DongOver(); }},
        {"replaced",
         [](DialogWorld& w, PausingDialog&) { w.Open<CompleteDialog>(DialogType::Complete); }},
    };
    for (const Exit& e : exits)
        ExpectPausedAfterDelayThenFreedBy(DialogType::PromoteQuit, e);
}

TEST(PausingDialogFlag, LeftBeforeTheDelayNeverFreezesTheField) {
    for (DialogType type : {DialogType::Pause, DialogType::PromoteQuit}) {
        DialogWorld w;
        auto& dialog = w.Open<PausingDialog>(type);
        // Its closing animation outlasts the delay.
        w.RunFor(PausingDialog::kPauseDelay - 0.1f);
        // Closed 0.1 s before the pause was due. The following second passes that moment, so a
        // pause still pending after the close would be caught.
        dialog.CloseDialog();
        w.RunFor(1.0f);
        EXPECT_FALSE(GameState::pauseGame);
    }
}

TEST(PausingDialogFlag, KeepsHoldingTheFieldWhenSomethingElseLetsGo) {
    for (DialogType type : {DialogType::Pause, DialogType::PromoteQuit}) {
        DialogWorld w;
        w.Open<PausingDialog>(type);
        w.RunFor(PausingDialog::kPauseDelay + 0.1f);
        // As a rewarded video closed early does when it hands back its own pause.
        GameState::pauseGame = false;
        // One frame is all the dialog gets, so it has to reassert the flag every step; raising it
        // once when the delay ends would not pass.
        w.engine.Step();
        EXPECT_TRUE(GameState::pauseGame);
    }
}

TEST(PausingDialogFlag, ComingBackFromUnderAStackedDialogHoldsTheFieldAgain) {
    DialogWorld w;
    // The slot is filled before the dialog is shown, since the controller builds the dialog from
    // it.
    w.Slot(DialogType::Ok) = {"Ok", [](Object& o) { o.AddComponent<OkDialog>(); }};
    w.Open<PausingDialog>(DialogType::Pause);
    w.RunFor(0.1f);  // stacked before its pause was due
    w.dialogs->ShowDialog(DialogType::Ok, DialogShow::STACK);
    w.RunFor(1.0f);
    static_cast<OkDialog*>(w.dialogs->current.Get())->OnOkClick();
    // Leaves room for a whole new delay, so the test passes whether the pause counts on from where
    // it was or starts over when it comes back.
    w.RunFor(PausingDialog::kPauseDelay + 0.3f);
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogType::Pause));
    EXPECT_TRUE(GameState::pauseGame);
}

TEST(PausingDialogFlag, ADialogStackedOverItBeforeItsPauseWasDueStillFindsTheFieldHeld) {
    // `under` is the pausing dialog opened first, and `stack` puts another one over it the way the
    // game would.
    struct Case {
        const char* what;
        DialogType under;
        std::function<void(DialogWorld&, PausingDialog&)> stack;
    };
    const Case cases[] = {
        {"the settings from the pause", DialogType::Pause,
         [](DialogWorld&, PausingDialog& d) { static_cast<PauseDialog&>(d).OpenSettings(); }},
        {"the replay question over the pause", DialogType::Pause,
         [](DialogWorld& w, PausingDialog&) {
             w.dialogs->ShowYesNoDialog("Replay?", "", nullptr, nullptr, DialogShow::STACK);
         }},
        {"the shop over the continue offer", DialogType::PromoteQuit,
         [](DialogWorld&, PausingDialog& d) {
             // With no rubies the click can't pay, so it leads to the shop, which is the dialog
             // this row wants on top.
             CurrencyController::SetBalance(0);
             static_cast<VideoBack&>(d).RubiesClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWorld w;
        // The dialogs on top need only exist and stay up, so a plain OkDialog is enough for the
        // settings slot.
        w.Slot(DialogType::Settings) = {"Settings", [](Object& o) { o.AddComponent<OkDialog>(); }};
        w.Slot(DialogType::YesNo) = {"YesNo", [](Object& o) { o.AddComponent<YesNoDialog>(); }};
        w.Slot(DialogType::Shop) = {"Shop", [](Object& o) { o.AddComponent<ShopDialog>(); }};
        auto& under = w.Open<PausingDialog>(c.under);
        w.RunFor(0.1f);
        c.stack(w, under);
        const Dialog* over = w.dialogs->current.Get();
        ASSERT_NE(over, &under);
        // Confirms that the first dialog is really covered; otherwise it would hold the field
        // itself and the test would prove nothing.
        ASSERT_FALSE(under.isShowing);
        // From the moment the first dialog's pause was due, for as long as the two are up.
        w.RunFor(PausingDialog::kPauseDelay - 0.1f + Engine::kDeltaTime);
        int rolling = 0;
        for (int frame = 0; frame < GameTime::StepsFor(2.0f); ++frame) {
            // Checked before every step for two seconds, so even a single frame with the field
            // released is counted.
            if (!GameState::pauseGame) ++rolling;
            w.engine.Step();
        }
        EXPECT_EQ(rolling, 0) << "frames the chains rolled behind the dialogs";
        EXPECT_EQ(w.dialogs->current.Get(), over);
    }
}

// Like Exit, but handed the PauseDialog itself, since the switches belong to that type.
struct SwitchCase {
    const char* exit;
    std::function<void(DialogWorld&, PauseDialog&)> leave;
};

TEST(PauseDialogSwitches, ShowTheSettingsAndKeepWhatTheyChangeOnEveryWayOut) {
    const SwitchCase cases[] = {
        {"continue", [](DialogWorld&, PauseDialog& d) { d.OnNoClick(); }},
        {"menu", [](DialogWorld&, PauseDialog& d) { d.OnYesClick(); }},
        {"replay", [](DialogWorld&, PauseDialog& d) { d.ReplayClick(); }},
        {"back key", [](DialogWorld& w, PauseDialog&) { w.PressBack(); }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.exit);
        DialogWorld w;
        // Music starts on and sound off, so two switches wired the wrong way round would fail the
        // first checks. After both are clicked, the expected values are swapped.
        Music::SetEnabled(true, false);
        Sound::SetEnabled(false);
        auto& pause = w.Open<PauseDialog>(DialogType::Pause);
        w.engine.Step();
        EXPECT_TRUE(pause.music->isOn);
        EXPECT_FALSE(pause.sound->isOn);
        pause.music->OnButtonClick();
        pause.sound->OnButtonClick();
        c.leave(w, pause);
        EXPECT_FALSE(Music::IsEnabled());
        EXPECT_TRUE(Sound::IsEnabled());
    }
}

}  // namespace
