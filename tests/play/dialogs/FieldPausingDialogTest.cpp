/*
 * Checks when the pause dialog and the continue offer set and release RunState::fieldPaused, the
 * flag that holds the field. Each scenario builds its own DialogWorld, opens a dialog and moves
 * game time on by hand, so the moments just before and after the pause delay can be looked at
 * exactly. The tests cover the ways out, leaving early, another dialog stacked on top, and the
 * switches of the pause dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/dialogs/DialogWorld.h"
#include "play/items/BoosterShopDialog.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/prefs/Rubies.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

namespace {

struct Exit {
    const char* name;
    std::function<void(DialogWorld&, FieldPausingDialog&)> leave;
};

// Walks one dialog through its pause: the flag is still down 0.05 seconds before the delay and up
// 0.05 seconds after it. The exit must then clear it without further waiting; only the back key
// runs a frame of its own.
void ExpectPausedAfterDelayThenFreedBy(DialogSlot type, const Exit& exit) {
    SCOPED_TRACE(exit.name);
    DialogWorld w;
    auto& dialog = w.Open<FieldPausingDialog>(type);
    w.RunFor(FieldPausingDialog::kPauseDelay - 0.05f);
    EXPECT_FALSE(w.run().fieldPaused);  // the dialog is still coming in
    w.RunFor(0.1f);
    EXPECT_TRUE(w.run().fieldPaused);
    exit.leave(w, dialog);
    EXPECT_FALSE(w.run().fieldPaused);
    w.RunFor(1.0f);
    // Looked at again a second later, so a dialog that raises the flag once more while it closes
    // is caught too.
    EXPECT_FALSE(w.run().fieldPaused);
}

TEST(PauseDialogFlag, RaisedAfterHalfASecondAndClearedByEveryWayOut) {
    // The cast to YesNoDialog is unchecked, so these exits only suit a slot that holds such a
    // dialog, as the Pause slot of DialogWorld does.
    const Exit exits[] = {
        {"continue",
         [](DialogWorld&, FieldPausingDialog& d) { static_cast<YesNoDialog&>(d).OnNoClick(); }},
        {"menu", [](DialogWorld&, FieldPausingDialog& d) { d.OnYesClick(); }},
        {"replay", [](DialogWorld&, FieldPausingDialog& d) { d.ReplayClick(); }},
        {"close", [](DialogWorld&, FieldPausingDialog& d) { d.CloseDialog(); }},
        {"back key", [](DialogWorld& w, FieldPausingDialog&) { w.PressBack(); }},
        {"replaced",
         [](DialogWorld& w, FieldPausingDialog&) { w.Open<ResultDialog>(DialogSlot::Result); }},
    };
    for (const Exit& e : exits)
        ExpectPausedAfterDelayThenFreedBy(DialogSlot::Pause, e);
}

TEST(VideoBackFlag, RaisedAfterHalfASecondAndClearedByEveryWayOut) {
    // GiveUp exists only on the continue offer, so this list must be run with the ContinueOffer
    // slot: the cast does not check the type.
    const Exit exits[] = {
        {"replay", [](DialogWorld&, FieldPausingDialog& d) { d.ReplayClick(); }},
        {"close", [](DialogWorld&, FieldPausingDialog& d) { d.CloseDialog(); }},
        {"back key", [](DialogWorld& w, FieldPausingDialog&) { w.PressBack(); }},
        {"give up", [](DialogWorld&,
                       FieldPausingDialog& d) { static_cast<ContinueOfferDialog&>(d).GiveUp(); }},
        {"replaced",
         [](DialogWorld& w, FieldPausingDialog&) { w.Open<ResultDialog>(DialogSlot::Result); }},
    };
    for (const Exit& e : exits)
        ExpectPausedAfterDelayThenFreedBy(DialogSlot::ContinueOffer, e);
}

TEST(PausingDialogFlag, LeftBeforeTheDelayNeverFreezesTheField) {
    for (DialogSlot type : {DialogSlot::Pause, DialogSlot::ContinueOffer}) {
        DialogWorld w;
        auto& dialog = w.Open<FieldPausingDialog>(type);
        // Its closing animation outlasts the delay.
        w.RunFor(FieldPausingDialog::kPauseDelay - 0.1f);
        // Closed 0.1 seconds before the pause is due. The second that follows runs past that
        // moment, when a delay still counting would raise the flag.
        dialog.CloseDialog();
        w.RunFor(1.0f);
        EXPECT_FALSE(w.run().fieldPaused);
    }
}

TEST(PausingDialogFlag, KeepsHoldingTheFieldWhenSomethingElseLetsGo) {
    for (DialogSlot type : {DialogSlot::Pause, DialogSlot::ContinueOffer}) {
        DialogWorld w;
        w.Open<FieldPausingDialog>(type);
        w.RunFor(FieldPausingDialog::kPauseDelay + 0.1f);
        // As a rewarded video closed early does when it hands back its own pause.
        w.run().fieldPaused = false;
        // A single frame has to be enough for the open dialog to take the field back.
        w.engine.Step();
        EXPECT_TRUE(w.run().fieldPaused);
    }
}

TEST(PausingDialogFlag, ComingBackFromUnderAStackedDialogHoldsTheFieldAgain) {
    DialogWorld w;
    // DialogWorld fills only the Pause, ContinueOffer and Result slots, so other dialogs have to
    // be registered before they are shown.
    w.dialogs->Register(DialogSlot::Ok, {"Ok", [](Object& o) { o.AddComponent<OkDialog>(); }});
    w.Open<FieldPausingDialog>(DialogSlot::Pause);
    w.RunFor(0.1f);  // stacked before its pause was due
    w.dialogs->ShowDialog(DialogSlot::Ok, DialogShow::Stack);
    w.RunFor(1.0f);
    static_cast<OkDialog*>(w.dialogs->current.Get())->OnOkClick();
    // Leaves 0.3 seconds beyond the pause delay for the upper dialog to close and the pause dialog
    // to come back.
    w.RunFor(FieldPausingDialog::kPauseDelay + 0.3f);
    ASSERT_TRUE(w.dialogs->IsDialogShowing(DialogSlot::Pause));
    EXPECT_TRUE(w.run().fieldPaused);
}

TEST(PausingDialogFlag, ADialogStackedOverItBeforeItsPauseWasDueStillFindsTheFieldHeld) {
    struct Case {
        const char* what;
        DialogSlot under;
        std::function<void(DialogWorld&, FieldPausingDialog&)> stack;
    };
    const Case cases[] = {
        {"the settings from the pause", DialogSlot::Pause,
         [](DialogWorld&, FieldPausingDialog& d) { static_cast<PauseDialog&>(d).OpenSettings(); }},
        {"the replay question over the pause", DialogSlot::Pause,
         [](DialogWorld& w, FieldPausingDialog&) {
             w.dialogs->ShowYesNoDialog("Replay?", "", nullptr, nullptr, DialogShow::Stack);
         }},
        {"the shop over the continue offer", DialogSlot::ContinueOffer,
         [](DialogWorld&, FieldPausingDialog& d) {
             // With no rubies the payment cannot go through, so the offer opens the shop over
             // itself.
             Rubies::SetBalance(0);
             static_cast<ContinueOfferDialog&>(d).PayWithRubies();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWorld w;
        w.dialogs->Register(DialogSlot::Settings,
                            {"Settings", [](Object& o) { o.AddComponent<OkDialog>(); }});
        w.dialogs->Register(DialogSlot::YesNo,
                            {"YesNo", [](Object& o) { o.AddComponent<YesNoDialog>(); }});
        w.dialogs->Register(DialogSlot::Shop,
                            {"Shop", [](Object& o) { o.AddComponent<BoosterShopDialog>(); }});
        auto& under = w.Open<FieldPausingDialog>(c.under);
        w.RunFor(0.1f);
        c.stack(w, under);
        const Dialog* over = w.dialogs->current.Get();
        ASSERT_NE(over, &under);
        // The lower dialog is no longer showing, so the field must be held even though the dialog
        // that asked for it is hidden.
        ASSERT_FALSE(under.isShowing);
        // From the moment the first dialog's pause was due, for as long as the two are up.
        w.RunFor(FieldPausingDialog::kPauseDelay - 0.1f + Engine::kDeltaTime);
        // Counts the frames that begin with the field free during the next two seconds. Looking at
        // each frame, and not just at the end, also catches a short gap.
        int rolling = 0;
        for (int frame = 0; frame < GameTime::StepsFor(2.0f); ++frame) {
            if (!w.run().fieldPaused) ++rolling;
            w.engine.Step();
        }
        EXPECT_EQ(rolling, 0) << "frames the chains rolled behind the dialogs";
        // The upper dialog must have stayed up throughout, or the count would not be about two
        // stacked dialogs.
        EXPECT_EQ(w.dialogs->current.Get(), over);
    }
}

struct SwitchCase {
    const char* exit;
    // Takes the PauseDialog itself, so these exits need no cast.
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
        // Music starts on and sound off. With opposite values, a switch tied to the wrong setting
        // would show, both when the dialog opens and after each is flipped.
        Music::SetEnabled(w.engine, true, false);
        Sound::SetEnabled(w.engine, false);
        auto& pause = w.Open<PauseDialog>(DialogSlot::Pause);
        w.engine.Step();
        EXPECT_TRUE(pause.music->isOn);
        EXPECT_FALSE(pause.sound->isOn);
        pause.music->OnButtonClick();
        pause.sound->OnButtonClick();
        c.leave(w, pause);
        // Read straight after leaving, with no extra frames, so the changed settings must already
        // be in force by then.
        EXPECT_FALSE(Music::IsEnabled());
        EXPECT_TRUE(Sound::IsEnabled());
    }
}

}  // namespace
